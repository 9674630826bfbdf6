#pragma once

#include <array>
#include <vector>

#include "common/controls/input_table.h"
#include "common/dialogs/resizable_dlg.h"
#include "hub/picker/pick_rules.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/timer.h"

class CCalcResArray;
class CCase;
class CConditionList;

/// A stored result as the list shows it.
struct StoredResultLine {
    /// The texts of a condition: Fs, planned Fs and Pr, and whether each is a value rather than a dash.
    struct Condition {
        std::array<CString, 3> texts;
        std::array<bool, 3> shown;
    };

    CString method;
    CString strengthSet;
    CString origin;
    CString cohesion;
    CString frictionAngle;
    Condition normal;
    Condition seismic;
    bool greyed = false;  ///< The countermeasure does not take results of this method.
};

/// Lists the stored results that a countermeasure can start from, calculated afresh, and lets the user pick one.
class CCalcResSelectDlg : public CResizableDlg {
public:
    explicit CCalcResSelectDlg(CWnd* parent = nullptr);

    /// On opening, the dialog drops the results that cannot be calculated and renews the Fs and Pr of the others.
    void SetData(CCalcResArray& results, const CConditionList& list, const PickRules& rules);

    /// Null when no result is selected.
    const CCase* GetSelectedCase() const;

    /// The view in which the host shows the listed case; null when it named none or the list is empty.
    CWnd* GetView() const { return m_view; }

private:
    void OnInitDialog() override;
    void OnDestroy() override { m_blinkTimer.Stop(); }
    void DropAndRecompute();
    void FillSheet();
    void ApplyMethodRule();
    void ShowBlinkState();

    std::vector<StoredResultLine> m_lines;
    InputTable<StoredResultLine> m_sheet;
    ui::Label m_prompt{"自動計算を行う計算結果を選択してOKボタンを押してください。"};
    ui::Label m_emptyHint{"計算済みｹｰｽがありません。[計算]ﾒﾆｭｰを実行して作成してください。"};
    ui::Label m_note;
    ui::Label m_substitutionNote{"※SHIN-Janbu法の値は簡易Janbu法で計算したものです。"};
    ui::Timer m_blinkTimer;
    bool m_blinked = false;

    CCalcResArray* m_results = nullptr;
    const CConditionList* m_list = nullptr;
    PickRules m_rules;
    CWnd* m_view = nullptr;
};
