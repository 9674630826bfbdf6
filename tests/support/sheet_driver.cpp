#include "support/sheet_driver.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <stdexcept>

#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include "platform/base/text.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/qt/widgets.h"
#include "platform/ui/sheet/qt/sheet_view.h"

namespace test {
namespace {

std::string WithoutBlanks(std::string_view text) {
    return ui::ToQString(text).simplified().remove(' ').toStdString();
}

/// The column with a heading, a visible one before a hidden one; 0 when there is none.
int FindColumn(const ui::SheetModel& model, std::string_view heading) {
    const std::string wanted = WithoutBlanks(heading);
    for (const bool hidden : {false, true}) {
        for (int col = 1; col <= model.ColumnCount(); ++col) {
            const auto& info = model.Info(col);
            if (info.hidden == hidden &&
                (WithoutBlanks(info.heading) == wanted || WithoutBlanks(info.group + info.heading) == wanted)) {
                return col;
            }
        }
    }
    return 0;
}

bool HasHeading(const ui::SheetModel& model, std::string_view heading) {
    for (int row = 0; row <= model.RowCount(); ++row) {
        if (WithoutBlanks(model.Text({0, row})) == WithoutBlanks(heading)) {
            return true;
        }
    }
    return FindColumn(model, heading) > 0;
}

CSpreadSheet7* FindSheet(const Window& window, std::string_view heading, int index) {
    for (CWnd* control : window.Controls()) {
        auto* sheet = dynamic_cast<CSpreadSheet7*>(control);
        if (sheet && HasHeading(ui::As<ui::SheetView>(*sheet).Model(), heading) && index-- == 0) {
            return sheet;
        }
    }
    return nullptr;
}

/// Scrolls to a cell and gives the sheet the focus, as a user who is about to click it would.
QRect Reach(CSpreadSheet7& sheet, ui::CellPos cell) {
    if (!sheet.IsWindowVisible() || !sheet.IsWindowEnabled()) {
        throw std::runtime_error("the sheet is hidden or disabled");
    }
    if (!sheet.HasFocus() && !MoveFocusTo(sheet)) {
        throw std::runtime_error("the sheet cannot get the focus");
    }
    Settle();
    auto& view = ui::As<ui::SheetView>(sheet);
    view.ScrollTo(cell);
    const QRect rect = view.CellRect(cell) & view.viewport()->rect();
    if (rect.isEmpty()) {
        throw std::runtime_error(Format("cell (%d, %d) is not on the screen", cell.col, cell.row));
    }
    return rect;
}

void ClickAt(CSpreadSheet7& sheet, QPoint point, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(ui::As<ui::SheetView>(sheet).viewport(), Qt::LeftButton, modifiers, point);
    Settle();
}

/// Clicks near the edge of a cell, which selects a check cell without ticking it.
void SelectCell(CSpreadSheet7& sheet, ui::CellPos cell, Qt::KeyboardModifiers modifiers = {}) {
    ClickAt(sheet, Reach(sheet, cell).topLeft() + QPoint(2, 2), modifiers);
}

void TakeKeys(CSpreadSheet7& sheet) {
    if (!sheet.HasFocus()) {
        Reach(sheet, sheet.GetActiveLocation());
    }
}

void SendKey(CSpreadSheet7& sheet, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
    TakeKeys(sheet);
    QTest::sendKeyEvent(QTest::Click, sheet.Widget().window()->focusWidget(), key, text, modifiers);
    Settle();
}

}  // namespace

SheetDriver::SheetDriver(const Window& window, std::string_view heading, int index)
    : m_sheet(FindSheet(window, heading, index)) {
    if (!m_sheet) {
        throw std::runtime_error("no sheet with the heading " + std::string(heading) + " is shown");
    }
}

bool SheetDriver::IsShown(const Window& window, std::string_view heading) {
    return FindSheet(window, heading, 0) != nullptr;
}

bool SheetDriver::HasFocus() const {
    const QWidget& widget = m_sheet->Widget();
    const QWidget* focus = widget.window()->focusWidget();
    return focus == &widget || widget.isAncestorOf(focus);
}

int SheetDriver::RowCount() const {
    return m_sheet->GetRowCount();
}

std::vector<std::string> SheetDriver::Headings() const {
    return RowTexts(0);
}

bool SheetDriver::IsHidden(const Col& col) const {
    return m_sheet->IsColumnHidden(Resolve(col));
}

std::string SheetDriver::Text(const Col& col, int row) const {
    const ui::CellPos cell = Locate(col, row);
    const ui::SheetModel& model = View().Model();
    if (row > 0 && model.Style(cell).type.kind == ui::CellKind::Check) {
        return model.IsTicked(cell) ? "1" : "0";
    }
    return model.Text(cell);
}

bool SheetDriver::IsCheck(const Col& col, int row) const {
    return View().Model().Style(Locate(col, row)).type.kind == ui::CellKind::Check;
}

double SheetDriver::Number(const Col& col, int row) const {
    const std::string text = Text(col, row);
    const auto number = ParseDouble(text);
    if (!number) {
        throw std::runtime_error(Format("cell (%d, %d) shows \"%s\"", Resolve(col), row, text.c_str()));
    }
    return *number;
}

std::vector<std::string> SheetDriver::RowTexts(int row) const {
    std::vector<std::string> texts;
    for (const int col : View().Model().VisibleColumns()) {
        texts.push_back(Text(col, row));
    }
    return texts;
}

std::vector<std::string> SheetDriver::ColumnTexts(const Col& col) const {
    const int number = Resolve(col);
    std::vector<std::string> texts;
    for (int row = 1; row <= RowCount(); ++row) {
        texts.push_back(Text(number, row));
    }
    while (!texts.empty() && texts.back().empty()) {
        texts.pop_back();
    }
    return texts;
}

COLORREF SheetDriver::ForeColor(const Col& col, int row) const {
    return View().Model().Style(Locate(col, row)).foreColor;
}

COLORREF SheetDriver::BackColor(const Col& col, int row) const {
    return View().Model().BackColor(Locate(col, row));
}

bool SheetDriver::IsLocked(const Col& col, int row) const {
    const ui::CellPos cell = Locate(col, row);
    return m_sheet->IsLocked(cell.col, cell.row);
}

ui::CellPos SheetDriver::ActiveCell() const {
    return m_sheet->GetActiveLocation();
}

void SheetDriver::Click(const Col& col, int row) {
    ClickAt(*m_sheet, Reach(*m_sheet, Locate(col, row)).center());
}

void SheetDriver::DoubleClick(const Col& col, int row) {
    Click(col, row);
    QTest::mouseDClick(View().viewport(), Qt::LeftButton, {}, Reach(*m_sheet, Locate(col, row)).center());
    Settle();
}

void SheetDriver::RightClick(const Col& col, int row) {
    const QPoint point = Reach(*m_sheet, Locate(col, row)).center();
    QWidget* viewport = View().viewport();
    QTest::mouseClick(viewport, Qt::RightButton, {}, point);
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, viewport->mapToGlobal(point));
    QApplication::sendEvent(viewport, &event);
    Settle();
}

void SheetDriver::SelectRow(int row) {
    SelectCell(*m_sheet, Locate(View().Model().VisibleColumns().at(0), row));
}

void SheetDriver::Select(const ui::CellRange& range) {
    const std::vector<int> visible = View().Model().VisibleColumns();
    const bool allColumns = range.col1 == ui::kAll;
    const bool allRows = range.row1 == ui::kAll;
    SelectCell(*m_sheet, Locate(allColumns ? visible.at(0) : range.col1, allRows ? 1 : range.row1));
    SelectCell(*m_sheet, Locate(allColumns ? visible.back() : range.col2, allRows ? RowCount() : range.row2),
               Qt::ShiftModifier);
}

void SheetDriver::Type(const Col& col, int row, std::string_view text) {
    SelectCell(*m_sheet, Locate(col, row));
    SendKey(*m_sheet, Qt::Key_Backspace);
    TypeText(text);
    if (m_sheet->IsEditing()) {
        Press(ui::Key::Enter);
    }
}

void SheetDriver::TypeText(std::string_view text) {
    for (const QChar character : ui::ToQString(text)) {
        SendKey(*m_sheet, static_cast<Qt::Key>(character.toUpper().unicode()), {}, character);
    }
}

void SheetDriver::Press(ui::Key key) {
    TakeKeys(*m_sheet);
    Window(*CWnd::GetSafeOwner(m_sheet)).Press(key);
}

std::string SheetDriver::Copy() {
    SendKey(*m_sheet, Qt::Key_C, Qt::ControlModifier);
    return GetClipboardText();
}

void SheetDriver::Cut() {
    SendKey(*m_sheet, Qt::Key_X, Qt::ControlModifier);
}

void SheetDriver::Paste(const Col& col, int row, std::string_view text) {
    SetClipboardText(text);
    SelectCell(*m_sheet, Locate(col, row));
    SendKey(*m_sheet, Qt::Key_V, Qt::ControlModifier);
}

ui::SheetView& SheetDriver::View() const {
    return ui::As<ui::SheetView>(*m_sheet);
}

int SheetDriver::Resolve(const Col& col) const {
    if (col.heading.empty()) {
        return col.number;
    }
    const int found = FindColumn(View().Model(), col.heading);
    if (found == 0) {
        throw std::runtime_error("the sheet has no column " + col.heading);
    }
    return found;
}

ui::CellPos SheetDriver::Locate(const Col& col, int row) const {
    const int number = Resolve(col);
    if (number < 0 || number > m_sheet->GetColumnCount() || row < 0 || row > RowCount()) {
        throw std::runtime_error(Format("the sheet has no cell (%d, %d)", number, row));
    }
    return {number, row};
}

}  // namespace test
