#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "common/study/case_variant.h"
#include "common/study_ui/result_sheet.h"
#include "platform/calc/search/rep_mesh.h"
#include "platform/input/shapes/strength_type.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/layout.h"

class CadAddition;
class CCalcResArray;
class CCase;
class CConditionList;

/// How a column writes the value of a circle.
enum class CircleCell {
    Plain,   ///< the value in its unit kind, blank when it is not set
    Fs,      ///< a safety factor: "########" outside 0 < Fs < 100000
    Pr,      ///< a restraining force: "########" outside -100000 < Pr < 100000
    Dashes,  ///< "-" in every row: the value does not apply to this check
};

/// One column of a list of circles: what a circle shows in it, by which key it sorts, and how it is coloured.
struct CircleColumn {
    CString heading;
    SortKey key = SortKey::Display;
    std::function<double(const CRepMeshPoint&)> value = {};
    UnitKind unit = UnitKind::X;
    CircleCell cell = CircleCell::Plain;
    CString group = {};
    bool applicable = true;  ///< if not, grey and blank
    int decimals = -1;       ///< those of the unit kind where negative
    /// An Fs is red below this planned Fs and blue otherwise, where it is set.
    std::optional<double> plannedFs = {};
    /// The extreme of the list at which the value is red: the least Fs or the greatest Pr.
    sPointValue sMeshDataMinMaxInfo::*redAt = nullptr;

    /// The value as the column writes it: blank where not set, "########" outside its range.
    CString Text(const CRepMeshPoint& point) const;
    /// The value as the clipboard has it: blank outside its range.
    CString ClipboardText(const CRepMeshPoint& point) const;
};

/// Registers a case on a circle of a check: a copy of `checked` without its search, which `prepare` gives the
/// check's conditions, with the slip surface and ground of `variant`. True when it was registered; `stored`, where
/// given, takes its results.
bool RegisterCircleCase(const CCase& checked, const std::function<void(CCase&)>& prepare, CaseVariant variant,
                        CWnd* view, CConditionList& list, CCalcResArray* stored);

/// The column of a circle's display switch, "表示", which the list puts first.
CircleColumn DisplayColumn(CString group = {});

/// The list of the circles of a search with their results, for the checks over repeated circles and any study that
/// lists circles. It shows the columns that its owner gives, sorts by a clicked heading both ways and keeps the
/// selected circle, switches circles on and off for the drawing, one by one or all, marks the extremes in red, and
/// makes the selected circle the current one of the mesh. The circles are the mesh's; the list is the owner's.
class CCircleList {
public:
    struct Source {
        std::function<CRepMesh*()> mesh;                           ///< the current mesh, null without one
        std::function<std::vector<const CRepMeshPoint*>&()> rows;  ///< the listed circles, in the list's order
        std::function<void()> retake;  ///< takes the rows again from the mesh, as the display filters pass them
    };

    /// What the buttons under the list do with the selected circle; the list first tells the user when there is none.
    struct Outputs {
        std::function<CWnd*()> view;  ///< where the circle is drawn, printed and taken to CAD; null for none
        std::function<void(const CRepMeshPoint&)> detail;
        /// Prints the selected circle of the given row.
        std::function<void(const CRepMeshPoint&, int row)> print;
        const CadAddition* cad = nullptr;  ///< what the CAD drawing adds to the view's, if anything
        CConditionList* list = nullptr;    ///< where a slip surface is registered
        std::function<StrengthType()> strength;
        std::function<void(const CRepMeshPoint&)> addCase;
        std::function<CString()> clipboard;
    };

    CCircleList(CWnd& owner, Source source, Outputs outputs, const char* detailCaption, int visibleRows = 10);

    ui::Item Layout() { return m_sheet; }
    /// "表示 ：" and the buttons that switch every circle on or off.
    ui::Item Switches();
    /// The buttons that take the selected circle out: details, print, CAD, case, slip surface and clipboard.
    ui::Item OutputButtons();
    /// The buttons of the outputs that the check offers.
    ui::Button& AddCaseButton() { return m_addCase; }
    ui::Button& AddSlipButton() { return m_addSlip; }

    /// After the current circle changed; the owner draws it, with what its check puts on it.
    void OnSelect(std::function<void()> handler) { m_onSelect = std::move(handler); }
    /// After a display switch changed.
    void OnDisplayChanged(std::function<void()> handler) { m_onDisplayChanged = std::move(handler); }

    /// The switch of the first column: by default "表示", which draws a circle or not. A study that works on one
    /// circle of the list puts its own there, such as "採用", which marks at most one circle of the mesh. A click on
    /// its heading sorts nothing.
    struct Switch {
        CString heading = "表示";
        bool CRepMeshPoint::*flag = &CRepMeshPoint::shown;
        bool onlyOne = false;  ///< marking a circle unmarks every other circle of the mesh
    };
    void SetSwitch(Switch mark) { m_switch = std::move(mark); }

    /// The columns that follow "表示", and shows every row; `displayGroup` stands over "表示".
    void Show(std::vector<CircleColumn> columns, CString displayGroup = {});
    /// Every row again, under the same columns.
    void Refresh();
    /// The key and direction by which Sort orders the list, without sorting it; a heading click sets them too.
    void SetSortKey(SortKey key, bool descending = false);
    SortKey GetSortKey() const { return m_sortKey; }
    /// Orders the rows by the sort key and its direction.
    void Sort();
    /// The first order of a list: by the Fs after reinforcement of the condition that it shows, rising. The sort key
    /// stays that of the normal condition, which a later sort follows until a heading is clicked.
    void SortFirst(bool seismicOnly);

    /// Makes a row's circle the current one of the mesh and selects its row; none outside the list.
    void SelectCircle(int row);
    /// The row that the cursor is on, or -1.
    int GetCurrentRow() const;
    /// The mesh's current circle.
    const CRepMeshPoint* Current() const;
    /// The row of a circle, or -1.
    int FindSerialIndex(const CRepMeshPoint* point) const;
    /// Takes the rows again, sorts and shows them, and selects the given circle again, or the row of the cursor
    /// without it.
    void ResortTable(const CRepMeshPoint* point);

    /// "表示件数 %d / 全データ件数 %d", marked when the search was cut short; "(計算なし)" without any result.
    CString CountText(bool anyResult) const;
    /// The display switches are shown, and the outputs enabled, only while there are results.
    void UpdateButtons(bool any);
    void SetAllDisplay(bool shown);

    int RowCount() const { return static_cast<int>(Rows().size()); }
    const std::vector<CircleColumn>& Columns() const { return m_columns; }
    /// The listed columns as a result table, e.g. for a report, with the display switch first or without it.
    ResultTable Table(bool withDisplay = true) const;

private:
    std::vector<const CRepMeshPoint*>& Rows() const { return m_source.rows(); }
    CRepMeshPoint* Editable(int row) const;
    void OnHeading(int field);
    void OnRecordClick(int row, int field);
    /// The circle of the cursor's row; without one, tells the user `refusal` and gives null.
    const CRepMeshPoint* Chosen(const char* refusal) const;
    void OnCad();
    void OnButtonAddSlipSurface();

    CWnd& m_owner;
    Source m_source;
    Outputs m_outputs;
    std::vector<CircleColumn> m_columns;
    CString m_displayGroup;
    SortKey m_sortKey = SortKey::FsAfter;
    std::map<SortKey, bool> m_descending;
    bool m_filling = false;
    Switch m_switch;
    std::function<void()> m_onSelect = [] {};
    std::function<void()> m_onDisplayChanged = [] {};

    CResultSheet m_sheet;
    ui::Button m_allOn{"全ON"};
    ui::Button m_allOff{"全OFF"};
    ui::Button m_detail;
    ui::Button m_print{"印刷"};
    ui::Button m_cad{"CAD出力"};
    ui::Button m_addCase{"ケース登録"};
    ui::Button m_addSlip{"すべり面登録"};
    ui::IconButton m_copy;
};
