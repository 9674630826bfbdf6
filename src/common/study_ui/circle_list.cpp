/*
 * Lists the circles of a search in a sheet and keeps the sheet's cursor and the mesh's current
 * circle together. The rows are pointers into the circles of the mesh: sorting reorders the
 * pointers, while marks are written through Editable to the mesh itself. Clicks arrive from the
 * sheet, change the selection, order or marks, and are passed on to the owner's handlers. Code
 * that refills the sheet or moves its cursor raises m_filling, so that selection events it causes
 * are not taken for clicks of the user.
 */
#include "common/study_ui/circle_list.h"

#include <algorithm>
#include <initializer_list>

#include "common/dialogs/add_case_dlg.h"
#include "common/dialogs/circle_list_dlg.h"
#include "common/dialogs/slide_name_dlg.h"
#include "common/planned_fs.h"
#include "common/study/study_context.h"
#include "platform/base/scoped.h"
#include "platform/calc/calc_res_array.h"
#include "platform/input/model/case.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"

namespace {

constexpr double kShownLimit = 100000.0;  // beyond it a value does not fit its column
constexpr COLORREF kValueBack = RGB(255, 255, 192);
constexpr const char* kOutOfRange = "########";

// The bounds are exclusive and apply to the stored value, before it is converted to the shown
// unit. A Pr of 0 passes, an Fs of 0 does not.
bool InRange(CircleCell cell, double value) {
    switch (cell) {
        case CircleCell::Fs: return value > 0 && value < kShownLimit;
        case CircleCell::Pr: return value > -kShownLimit && value < kShownLimit;
        case CircleCell::Plain:
        case CircleCell::Dashes: return isvalids(value);
    }
    return true;
}

}  // namespace

CString CircleColumn::ClipboardText(const CRepMeshPoint& point) const {
    if (cell == CircleCell::Dashes) {
        return "-";
    }
    // Only a Dashes column may leave `value` empty, as it has returned above; calling an empty
    // function would throw.
    const double shown = value(point);
    if (!isvalids(shown) || !InRange(cell, shown)) {
        return {};
    }
    return decimals < 0 ? CUnitFilter::ValidValStr(shown, unit)
                        : FormatFixed(CUnitFilter::ToShown(shown, unit), decimals);
}

CString CircleColumn::Text(const CRepMeshPoint& point) const {
    const CString text = ClipboardText(point);
    // An Fs of -0.5 is blank on the clipboard but "########" in the sheet.
    return text.empty() && cell != CircleCell::Plain ? CString(kOutOfRange) : text;
}

CircleColumn DisplayColumn(CString group) {
    return {.heading = "表示",
            .key = SortKey::Display,
            .value = [](const CRepMeshPoint& p) { return p.shown ? 1.0 : 0.0; },
            .group = std::move(group)};
}

bool RegisterCircleCase(const CCase& checked, const std::function<void(CCase&)>& prepare, CaseVariant variant,
                        CWnd* view, CConditionList& list, CCalcResArray* stored) {
    CCase base = checked;
    // This works on the copy, so `checked` keeps its search. `prepare` runs afterwards and has the
    // last word on the conditions.
    base.search.reset();
    prepare(base);
    const StudyContext context{.view = view, .list = &list, .workingCase = &base};
    CCalcResArray registered;
    if (!RegisterVariant(context, std::move(variant), AddCasePrompt(), registered)) {
        return false;
    }
    if (stored) {
        stored->Add(registered);
    }
    return true;
}

// The handlers capture `this`, so the list must stay at the address where it was built.
CCircleList::CCircleList(CWnd& owner, Source source, Outputs outputs, const char* detailCaption, int visibleRows)
    : m_owner(owner),
      m_source(std::move(source)),
      m_outputs(std::move(outputs)),
      m_sheet(visibleRows),
      m_detail(detailCaption),
      m_copy(ui::Icon::Clipboard, "データをクリップボードにコピー",
             [this] { SetClipboardText(m_outputs.clipboard()); }) {
    m_sheet.OnSelectRow([this](std::optional<int> row) {
        // A click on a heading selects its whole column before it sorts, and keeps the circle selected.
        const ui::CellRange range = m_sheet.GetRange();
        // An event without a row becomes -1, which clears the mesh's current circle.
        if (!m_filling && range.row1 == range.row2) {
            SelectCircle(row.value_or(-1));
        }
    });
    m_sheet.OnFieldHeadingClick([this](int field) { OnHeading(field); });
    m_sheet.OnRecordClick([this](int row, int field) { OnRecordClick(row, field); });
    m_allOn.OnClick([this] { SetAllDisplay(true); });
    m_allOff.OnClick([this] { SetAllDisplay(false); });
    m_detail.OnClick([this] {
        if (const CRepMeshPoint* point = Chosen("参照する結果がありません")) {
            m_outputs.detail(*point);
        }
    });
    m_print.OnClick([this] {
        if (const CRepMeshPoint* point = Chosen("出力できる結果がありません")) {
            m_outputs.print(*point, GetCurrentRow());
        }
    });
    m_cad.OnClick([this] { OnCad(); });
    m_addSlip.OnClick([this] { OnButtonAddSlipSurface(); });
    m_addCase.OnClick([this] {
        if (const int row = GetCurrentRow(); row < 0 || !Current()) {
            ui::MessageBox("登録できるケースがありません");
        } else {
            m_outputs.addCase(*Rows()[static_cast<std::size_t>(row)]);
        }
    });
}

ui::Item CCircleList::Switches() {
    return ui::Sequence{"表示 ：", m_allOn, m_allOff};
}

ui::Item CCircleList::OutputButtons() {
    return ui::Sequence{m_detail, m_print, m_cad, m_addCase, m_addSlip, m_copy};
}

// The cursor decides whether to refuse, but the circle returned is the mesh's current one. That
// can still be null, so the callers test it.
const CRepMeshPoint* CCircleList::Chosen(const char* refusal) const {
    if (GetCurrentRow() < 0) {
        ui::MessageBox(refusal);
        return nullptr;
    }
    return Current();
}

void CCircleList::OnCad() {
    if (GetCurrentRow() < 0) {
        ui::MessageBox("出力できる結果がありません");
        return;
    }
    if (CWnd* view = m_outputs.view()) {
        ui::RequestCadOutput(m_owner, *view, m_outputs.cad);
    }
    m_owner.EnableWindow(true);
    m_owner.SetFocus();
}

void CCircleList::OnButtonAddSlipSurface() {
    const int row = GetCurrentRow();
    if (row < 0 || !m_outputs.list) {
        ui::MessageBox("登録できるすべり面がありません");
        return;
    }
    RegisterCircleSlipSurface(&m_owner, *Rows()[static_cast<std::size_t>(row)], m_outputs.strength(), *m_outputs.list);
}

ResultTable CCircleList::Table(bool withDisplay) const {
    const std::vector<const CRepMeshPoint*>& rows = Rows();
    const sMeshDataMinMaxInfo extremes = FindMinMaxResult(rows);
    ResultTable table{.rowCount = static_cast<int>(rows.size())};
    std::vector<CircleColumn> columns{DisplayColumn(m_displayGroup)};
    columns.front().heading = m_switch.heading;
    columns.insert(columns.end(), m_columns.begin(), m_columns.end());
    const bool CRepMeshPoint::*flag = m_switch.flag;
    // The switch column is built even when it is left out, so that index 0 means the switch in
    // either case; without it the loop starts at 1.
    for (std::size_t c = withDisplay ? 0 : 1; c < columns.size(); ++c) {
        const CircleColumn column = columns[c];
        const bool display = c == 0;
        const double red = column.redAt ? (extremes.*column.redAt).value : kNotSet;
        ResultColumn result{
            .heading = column.heading, .cell = {}, .applicable = column.applicable, .group = column.group};
        // The function refers to the source's vector of rows but holds copies of the column and
        // the extreme. A cell asked for later follows the row order of that moment, and the vector
        // must outlive the table.
        result.cell = [&rows, column, display, red, flag](int row) {
            const CRepMeshPoint& p = *rows[static_cast<std::size_t>(row)];
            if (display) {
                return ResultCell{.text = p.*flag ? "1" : "0", .align = ui::HAlign::Center, .background = kWhite};
            }
            ResultCell cell{.text = column.Text(p), .background = kValueBack};
            const double value = column.value ? column.value(p) : kNotSet;
            // The first rule that fits wins: a placeholder is centred in the default colour, a
            // planned Fs goes before the extreme, and ties for the extreme all turn red.
            if (cell.text == kOutOfRange || column.cell == CircleCell::Dashes) {
                cell.align = ui::HAlign::Center;
            } else if (column.plannedFs) {
                cell.color = FsColor(value, *column.plannedFs);
            } else if (column.redAt && value == red) {
                cell.color = kRed;
            }
            return cell;
        };
        table.Add(std::move(result));
    }
    return table;
}

void CCircleList::Show(std::vector<CircleColumn> columns, CString displayGroup) {
    m_columns = std::move(columns);
    m_displayGroup = std::move(displayGroup);
    Refresh();
}

void CCircleList::Refresh() {
    const ScopedValue filling(m_filling, true);
    m_sheet.Show(Table());
}

void CCircleList::SetSortKey(SortKey key, bool descending) {
    m_sortKey = key;
    m_descending[key] = descending;
}

void CCircleList::Sort() {
    CRepMesh::SortSerial(Rows(), m_sortKey, m_descending[m_sortKey] ? 1 : 0);
}

void CCircleList::SortFirst(bool seismicOnly) {
    SetSortKey(SortKey::FsAfter);
    CRepMesh::SortSerial(Rows(), seismicOnly ? SortKey::FsAfterSeismic : SortKey::FsAfter, 0);
}

// The rows hold const pointers, so the place in the mesh is worked out from the address: a row
// pointing at circles[7] gives index 7 and a writable circle. This holds only while the rows point
// into the current mesh, so they must be taken again when its circles are replaced.
CRepMeshPoint* CCircleList::Editable(int row) const {
    CRepMesh* mesh = m_source.mesh();
    if (!mesh || row < 0 || row >= RowCount()) {
        return nullptr;
    }
    return &mesh->circles[static_cast<std::size_t>(Rows()[static_cast<std::size_t>(row)] - mesh->circles.data())];
}

// A row outside the list, such as -1, clears the current circle and still notifies the owner;
// without a mesh nothing is notified. SelectRow runs under the flag, as its event could otherwise
// call this method again.
void CCircleList::SelectCircle(int row) {
    CRepMesh* mesh = m_source.mesh();
    if (!mesh) {
        return;
    }
    if (const CRepMeshPoint* point = Editable(row)) {
        mesh->SetCurrentIndex(static_cast<int>(point - mesh->circles.data()));
        const ScopedValue filling(m_filling, true);
        m_sheet.SelectRow(row);
    } else {
        mesh->SetCurrentIndex(-1);
    }
    m_onSelect();
}

int CCircleList::GetCurrentRow() const {
    const int row = m_sheet.GetActiveRecord();
    return row >= 0 && row < RowCount() ? row : -1;
}

const CRepMeshPoint* CCircleList::Current() const {
    const CRepMesh* mesh = m_source.mesh();
    return mesh ? mesh->GetCurrentPoint() : nullptr;
}

int CCircleList::FindSerialIndex(const CRepMeshPoint* point) const {
    const std::vector<const CRepMeshPoint*>& rows = Rows();
    const auto found = std::ranges::find(rows, point);
    return point && found != rows.end() ? static_cast<int>(found - rows.begin()) : -1;
}

void CCircleList::ResortTable(const CRepMeshPoint* point) {
    // The rows may have been taken again: the circle is found by its place in the mesh.
    const SlipCircle* kept = point ? &point->circle : nullptr;
    // The rows are taken before sorting, since taking them again can undo the order.
    m_source.retake();
    if (m_source.mesh()) {
        Sort();
    }
    Refresh();
    int found = -1;
    for (int row = 0; kept && row < RowCount(); ++row) {
        if (&Rows()[static_cast<std::size_t>(row)]->circle == kept) {
            found = row;
        }
    }
    if (found >= 0) {
        const ScopedValue filling(m_filling, true);
        m_sheet.SetActiveRecord(found, 0);
    }
    // The cursor was set under the flag, so this call is what makes the circle current and tells
    // the owner.
    SelectCircle(found >= 0 ? found : GetCurrentRow());
}

void CCircleList::OnHeading(int field) {
    // Field 0 is the switch and field n stands for m_columns[n - 1]: with five columns, fields 0
    // to 5 are valid and field 3 sorts by m_columns[2].
    if (field < 0 || field > static_cast<int>(m_columns.size()) || Rows().empty()) {
        return;
    }
    // The click has already moved the active cell to the heading; the circle is the mesh's.
    if (field == 0 && m_switch.flag != &CRepMeshPoint::shown) {
        return;
    }
    const CRepMeshPoint* kept = Current();
    const SortKey key = field == 0 ? SortKey::Display : m_columns[static_cast<std::size_t>(field - 1)].key;
    // Each key remembers its own direction. One not used before starts as rising in the map, so
    // its first click sorts falling and the second rising.
    SetSortKey(key, !m_descending[key]);
    Sort();
    Refresh();
    // Sorting moves only the pointers, so `kept` still names the same circle. If it is not among
    // the rows, -1 clears the selection.
    const int row = FindSerialIndex(kept);
    if (row >= 0) {
        const ScopedValue filling(m_filling, true);
        m_sheet.SetActiveRecord(row, field);
    }
    SelectCircle(row);
}

void CCircleList::OnRecordClick(int row, int field) {
    CRepMeshPoint* point = Editable(row);
    if (field != 0 || !point) {
        return;
    }
    const bool marked = !(point->*m_switch.flag);
    if (m_switch.onlyOne && marked) {
        // The marks are cleared in the whole mesh, as a circle that is not listed could hold one.
        // The clicked circle is cleared too, so its mark has to be set after the loop.
        for (CRepMeshPoint& circle : m_source.mesh()->circles) {
            circle.*m_switch.flag = false;
        }
        point->*m_switch.flag = true;
        // Another row may have lost its mark.
        for (int other = 0; other < RowCount(); ++other) {
            m_sheet.ShowRecord(other);
        }
    } else {
        point->*m_switch.flag = marked;
        m_sheet.ShowRecord(row);
    }
    m_onDisplayChanged();
}

// Only the listed circles change; the others in the mesh keep their marks. Using Editable without
// a null test relies on the rows being empty while there is no mesh. The handler runs once, after
// the last row.
void CCircleList::SetAllDisplay(bool shown) {
    for (int row = 0; row < RowCount(); ++row) {
        Editable(row)->*m_switch.flag = shown;
        m_sheet.ShowRecord(row);
    }
    m_onDisplayChanged();
}

void CCircleList::UpdateButtons(bool any) {
    m_allOn.ShowWindow(any);
    m_allOff.ShowWindow(any);
    for (ui::Button* button :
         std::initializer_list<ui::Button*>{&m_detail, &m_print, &m_cad, &m_addCase, &m_addSlip, &m_copy}) {
        button->EnableWindow(any);
    }
}

CString CCircleList::CountText(bool anyResult) const {
    const CRepMesh* mesh = m_source.mesh();
    if (!mesh) {
        // Results without a mesh give a blank, as "(計算なし)" would then be untrue.
        return anyResult ? CString() : CString("(計算なし)");
    }
    return CircleCountText(Rows().size(), mesh->FullSizeResult().size(), mesh->cancelled);
}
