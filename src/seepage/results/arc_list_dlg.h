#pragma once

#include <vector>

#include "common/study_ui/circle_list.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/choice.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/dialog.h"

class CArcCase;
class CConditionList;
class CZepseDriver;
class CZepseResultSuii;

/// "時間別繰り返し円弧一覧": the circles of one output time of a seepage run with their S, T, Fs, Pr and depth, the
/// extremes of the condition shown in red. The user chooses the time, sorts, marks in "採用" the circle that the time
/// adopts (at most one; none leaves the time without a result), selects a circle, which the view highlights, and
/// copies the list. Selecting a circle adopts nothing.
class CZepArcListDlg : public ui::CDialog {
public:
    /// The times are those of the result records; `record` is the one shown first.
    CZepArcListDlg(CWnd* parent, CZepseDriver& driver, CArcCase& arcCase, CConditionList& list, int record, CWnd* view);

    /// The record shown.
    int GetShownRecord() const { return m_record; }
    /// Whether "詳細情報" or "印刷" calculated the slices of a circle.
    bool CalculatedDetails() const { return m_calculatedDetails; }

private:
    void OnInitDialog() override;
    void OnCancel() override;
    void OnTimeChange();
    void ShowTime();
    /// The adopted circle of the time shown becomes its selected one, so that the view shows it; none without one.
    void StoreAcceptance();
    /// After a click on a mark of "採用".
    void OnAdoption();
    CZepseResultSuii* Shown() const;
    /// "結果表示条件": the filters of the search, which apply to the circles of every time.
    void OnFilters();
    /// "作図設定": how the centres and contours of every time's circles are drawn.
    void OnStyle();
    CString ClipboardText() const;

    CZepseDriver& m_driver;
    CArcCase& m_arcCase;
    CWnd* m_view;
    std::vector<int> m_records;  ///< the records that have a stability, in the order of the combo
    int m_record = -1;
    bool m_calculatedDetails = false;
    std::vector<const CRepMeshPoint*> m_none;

    ui::ComboBox m_time;
    ui::Label m_unit;
    ui::Label m_filter{"", {.width = 40}};
    ui::Label m_count{"", {.width = 40}};
    ui::Button m_filters{"結果表示条件"};
    ui::Button m_style{"作図設定"};
    CCircleList m_circles;
    const CRepMeshPoint* m_adopted = nullptr;  ///< of the time shown, before the last click on a mark
};

/// A circle's columns as the list shows them for the condition: centre, radius, S, T, Fs, Pr and the greatest depth.
std::vector<CircleColumn> ZepArcColumns(bool seismic);
/// The list as the clipboard has it: a heading line, then for each circle its number, "○" where it is adopted and its
/// values of the condition (the seismic one where `seismic`); a value that is not set, as the depth of a circle that
/// has none, is an empty field.
CString ZepArcClipboardText(const std::vector<const CRepMeshPoint*>& rows, bool seismic);
