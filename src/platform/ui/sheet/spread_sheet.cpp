#include "platform/ui/sheet/spread_sheet.h"

#include <cmath>

#include "platform/base/whole_number.h"
#include "platform/ui/qt/widgets.h"
#include "platform/ui/sheet/qt/sheet_view.h"

using ui::CellRange;
using ui::CellStyle;
using ui::SheetModel;

CSpreadSheet7::CSpreadSheet7(const ui::SheetSetup& setup) : Control(std::make_unique<ui::SheetView>(setup)) {}

bool CSpreadSheet7::Check() {
    if (View().FinishTyping()) {
        return true;
    }
    SetFocus();
    return false;
}

void CSpreadSheet7::SetColumns(const std::vector<ui::SheetColumn>& columns) {
    View().Reshape([&](SheetModel& model) { model.SetColumns(columns); });
}

void CSpreadSheet7::SetColumnCount(int count) {
    View().Reshape([=](SheetModel& model) { model.SetColumnCount(count); });
}

void CSpreadSheet7::SetRowCount(int count) {
    View().Reshape([=](SheetModel& model) { model.SetRowCount(count); });
}

int CSpreadSheet7::GetColumnCount() const {
    return View().Model().ColumnCount();
}

int CSpreadSheet7::GetRowCount() const {
    return View().Model().RowCount();
}

int CSpreadSheet7::GetLastDataRow() const {
    return View().Model().LastDataRow();
}

void CSpreadSheet7::InsertRows(int row, int count) {
    View().Reshape([=](SheetModel& model) { model.InsertRows(row, count); });
}

void CSpreadSheet7::DeleteRows(int row, int count) {
    View().Reshape([=](SheetModel& model) { model.DeleteRows(row, count); });
}

void CSpreadSheet7::SetColumnHidden(int col, bool hidden) {
    if (View().Model().HasColumn(col)) {
        View().Change().Info(col).hidden = hidden;
    }
}

bool CSpreadSheet7::IsColumnHidden(int col) const {
    return View().Model().HasColumn(col) && View().Model().Info(col).hidden;
}

void CSpreadSheet7::SetColumnGroup(int firstCol, int lastCol, std::string_view heading) {
    const CellRange block = View().Model().Clip(CellRange::Columns(firstCol, lastCol));
    for (int col = block.col1; col <= block.col2; ++col) {
        View().Change().Info(col).group = heading;
    }
}

void CSpreadSheet7::SetText(int col, int row, std::string_view text) {
    View().Change().SetText({col, row}, text);
}

void CSpreadSheet7::SetText(int col, int row, double value, int decimals) {
    View().Change().SetNumber({col, row}, value, decimals);
}

void CSpreadSheet7::SetText(int col, int row, int value) {
    SetText(col, row, value, 0);
}

double CSpreadSheet7::GetText(int col, int row, double fallback) const {
    return View().Model().Number({col, row}).value_or(fallback);
}

int CSpreadSheet7::GetTextInt(int col, int row, int fallback) const {
    return TruncatedTo<int>(GetText(col, row)).value_or(fallback);
}

std::string CSpreadSheet7::GetTextStr(int col, int row) const {
    return View().Model().Text({col, row});
}

void CSpreadSheet7::ClearRange(const CellRange& range) {
    View().Change().ClearContents(range);
}

void CSpreadSheet7::Clear() {
    View().Reshape(&SheetModel::Clear);
}

ui::SheetTable CSpreadSheet7::GetTable() const {
    return View().Model().ToTable(View().Setup().showRowHeadings);
}

void CSpreadSheet7::SetCellType(const CellRange& range, const ui::CellType& type) {
    View().Change().SetType(range, type);
}

void CSpreadSheet7::SetLock(const CellRange& range, bool lock) {
    View().Change().Restyle(range, [=](CellStyle& style) { style.locked = lock; });
}

void CSpreadSheet7::SetForeColor(const CellRange& range, COLORREF color) {
    View().Change().Restyle(range, [=](CellStyle& style) { style.foreColor = color; });
}

void CSpreadSheet7::SetBackColor(const CellRange& range, COLORREF color) {
    View().Change().Restyle(range, [=](CellStyle& style) { style.backColor = color; });
}

void CSpreadSheet7::SetTextAlign(const CellRange& range, std::optional<ui::HAlign> align) {
    View().Change().Restyle(range, [=](CellStyle& style) { style.align = align; });
}

void CSpreadSheet7::SetBorder(const CellRange& range, COLORREF color, ui::CellSides sides) {
    View().Change().Restyle(range, [=](CellStyle& style) {
        style.borderColor = color;
        style.borders = sides;
    });
}

void CSpreadSheet7::SetLockBackColor(COLORREF color) {
    View().Change().SetLockBackColor(color);
}

bool CSpreadSheet7::IsLocked(int col, int row) const {
    return !View().Editor().CanEdit({col, row});
}

void CSpreadSheet7::SetActiveLocation(int col, int row) {
    View().Activate({col, row});
}

ui::CellPos CSpreadSheet7::GetActiveLocation() const {
    return View().Editor().Active();
}

CellRange CSpreadSheet7::GetRange() const {
    return View().Editor().Selection();
}

bool CSpreadSheet7::IsAllSelected() const {
    return View().Editor().IsAllSelected();
}

bool CSpreadSheet7::IsEditing() const {
    return View().IsTyping();
}

std::optional<ui::CellPos> CSpreadSheet7::GetBlockStart() const {
    return View().Editor().BlockStart();
}

void CSpreadSheet7::ClipboardCopy() {
    View().Copy();
}

void CSpreadSheet7::ClipboardCut() {
    View().Cut();
}

void CSpreadSheet7::ClipboardPaste() {
    View().Paste();
}

void CSpreadSheet7::InsertSelectedRows() {
    View().InsertRows();
}

void CSpreadSheet7::DeleteSelectedRows() {
    View().DeleteRows();
}

void CSpreadSheet7::OnChange(CellHandler handler) {
    View().Events().change = std::move(handler);
}

void CSpreadSheet7::OnEdited(std::function<void()> handler) {
    View().Events().edited = std::move(handler);
}

void CSpreadSheet7::OnEditEnded(std::function<void(int, int, bool)> handler) {
    View().Events().editEnded = std::move(handler);
}

void CSpreadSheet7::OnButtonClicked(CellHandler handler) {
    View().Events().buttonClicked = std::move(handler);
}

void CSpreadSheet7::OnLeaveCell(std::function<void(ui::CellPos, ui::CellPos)> handler) {
    View().Events().leaveCell = std::move(handler);
}

void CSpreadSheet7::OnLeaveRow(std::function<void(int, int)> handler) {
    View().Events().leaveRow = std::move(handler);
}

void CSpreadSheet7::OnClick(CellHandler handler) {
    View().Events().click = std::move(handler);
}

void CSpreadSheet7::OnDoubleClick(CellHandler handler) {
    View().Events().doubleClick = std::move(handler);
}

void CSpreadSheet7::OnRightClick(CellHandler handler) {
    View().Events().rightClick = std::move(handler);
}

void CSpreadSheet7::OnKeyDown(std::function<bool(ui::Key)> handler) {
    View().Events().keyDown = std::move(handler);
}

void CSpreadSheet7::OnRowsInserted(std::function<void(int, int)> handler) {
    View().Events().rowsInserted = std::move(handler);
}

void CSpreadSheet7::OnRowsDeleted(std::function<void(int, int)> handler) {
    View().Events().rowsDeleted = std::move(handler);
}

ui::SheetView& CSpreadSheet7::View() const {
    return ui::As<ui::SheetView>(*this);
}

void ui::GreyOut(CSpreadSheet7& sheet, const CellRange& range) {
    sheet.SetLock(range, true);
    sheet.SetBackColor(range, kLightGrey);
    sheet.SetBorder(range, kDarkGrey);
}
