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
/// extremes of the condition shown in red. The user chooses the time, sorts, selects a circle, which becomes the
/// accepted one of that time when the dialog closes or another time is chosen, and copies the list.
class CZepArcListDlg : public ui::CDialog {
public:
    /// The times are those of the result records; `record` is the one shown first.
    CZepArcListDlg(CWnd* parent, CZepseDriver& driver, CArcCase& arcCase, CConditionList& list, int record, CWnd* view);

    /// The record shown.
    int GetShownRecord() const { return m_record; }

private:
    void OnInitDialog() override;
    void OnCancel() override;
    void OnTimeChange();
    void ShowTime();
    /// The selected circle becomes the accepted one of the time shown.
    void StoreAcceptance();
    CZepseResultSuii* Shown() const;
    /// "結果表示条件": the filters of the search, which apply to the circles of every time.
    void OnFilters();
    CString ClipboardText() const;

    CZepseDriver& m_driver;
    CArcCase& m_arcCase;
    CWnd* m_view;
    std::vector<int> m_records;  ///< the records that have a stability, in the order of the combo
    int m_record = -1;
    std::vector<const CRepMeshPoint*> m_none;

    ui::ComboBox m_time;
    ui::Label m_unit;
    ui::Label m_filter{"", {.width = 40}};
    ui::Label m_count{"", {.width = 40}};
    ui::Button m_filters{"結果表示条件"};
    CCircleList m_circles;
};

/// A circle's columns as the list shows them for the condition: centre, radius, S, T, Fs, Pr and the greatest depth.
std::vector<CircleColumn> ZepArcColumns(bool seismic);
/// The list as the clipboard has it: a heading line and a line for each circle; a value that is not set, as the
/// depth of a circle that has none, is an empty field.
CString ZepArcClipboardText(const std::vector<const CRepMeshPoint*>& rows, const std::vector<CircleColumn>& columns);
