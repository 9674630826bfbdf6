#pragma once

#include <vector>

#include "common/study_ui/circle_conditions.h"
#include "common/study_ui/circle_list.h"
#include "newmark/dialog/newmark_page_dlg.h"
#include "platform/ui/controls.h"

class CArcCase;
class CCase;
class CConditionList;
class CNewmark;

/// "繰返し円弧計算": the search of the case's circles with the normal Fs and the yield coefficients of each, the
/// least of each in red, and the one circle that the user adopts, on which the circular study runs. The mark is the
/// circle's adopted flag itself, so that sorting, filtering or going to any other page keeps the latest choice.
class CNewmarkPage2Dlg : public CNewmarkPageDlg, private CircleConditionEditor {
public:
    CNewmarkPage2Dlg(CNewmark& model, CConditionList& list, CCase& analysisCase, CArcCase& arcCase);

    CString GetPageName() const override { return "繰返し円弧計算"; }
    bool CanLeave() override;
    void OnActivate() override;

    /// The circles as the clipboard gets them.
    CString GetClipboardText() const;

private:
    void OnInitDialog() override;
    void OnSearch();
    /// Takes the circles that pass the display conditions, in the standing order, and shows them.
    void Reload();
    void TakeCircles();
    void ShowTexts();
    std::vector<CircleColumn> Columns() const;
    /// After a change of the mark: adopting another circle makes every result stale, removing the mark keeps them.
    void OnMarkChanged();
    /// After a change of the search's conditions, which makes its circles stale where `clears`.
    void AfterConditionChange(bool clears);

    void OnStrength() override;
    void OnCrack() override {}
    void OnFormula() override;
    void OnArcRange() override;
    void OnFilters() override;
    void OnDrawing() override;
    void OnButtonCopyCalcCond() override {}

    CNewmark& m_circular;
    CConditionList& m_list;
    CCase& m_case;
    CArcCase& m_arcCase;
    std::vector<const CRepMeshPoint*> m_rows;
    const CRepMeshPoint* m_adopted = nullptr;  ///< the circle adopted when the results were last cleared

    ui::Button m_search{"計算開始"};
    CCircleConditions m_conditions;
    CCircleList m_circles;
    ui::Label m_note{"※ ニューマーク法で計算する円弧を1つ採用してください。"};
    ui::Button m_explanation{"解説"};
    ui::IconButton m_copy{ui::Icon::Clipboard, "データをクリップボードにコピー"};
};
