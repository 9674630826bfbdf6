/*
 * Shows a sheet in a scroll area and turns keys, mouse and input method events into calls on the
 * editor, which works on the model. Changes mark the view as stale, and one queued Refresh then
 * measures the layout and sets the scroll bars; code that needs positions at once calls Refresh
 * itself. A single line edit is laid over the active cell while the user types, and m_typingIn
 * names that cell. FinishTyping, TakeTyping and AbandonTyping end the typing in different ways,
 * and all go through CloseEntry.
 */
#include "platform/ui/sheet/qt/sheet_view.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>

#include "platform/base/text.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/prompts.h"
#include "platform/ui/qt/focus.h"
#include "platform/ui/qt/keys.h"
#include "platform/ui/qt/widgets.h"
#include "platform/ui/sheet/cell_entry.h"
#include "platform/ui/sheet/qt/sheet_painter.h"

namespace ui {
namespace {

// Beyond these a sheet scrolls and does not ask its dialog for more room.
constexpr int kWidestHint = 1100;
constexpr int kMostFixedRows = 24;

// Backspace is no printing character and is tested for separately by HandleEditKey.
bool IsCharacter(const QKeyEvent& key) {
    return !key.text().isEmpty() && key.text().front().isPrint() &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

}  // namespace

SheetView::SheetView(const SheetSetup& setup)
    : m_setup(setup),
      m_layout(font()),
      m_editor(m_model, m_events, setup.readOnly),
      m_entry(new QLineEdit(viewport())) {
    // There are enough rows for all headings: 3 rows with 5 headings make 5. The rows must exist
    // before the headings are written.
    Change().SetRowCount(std::max(setup.rows, static_cast<int>(setup.rowHeadings.size())));
    m_model.SetColumns(setup.columns);
    for (int row = 1; const std::string& heading : setup.rowHeadings) {
        m_model.SetText({0, row++}, heading);
    }

    // Without a set number of visible rows the sheet keeps the height of its hint.
    setSizePolicy(QSizePolicy::Expanding, setup.visibleRows > 0 ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, !setup.readOnly);
    horizontalScrollBar()->setSingleStep(m_layout.RowHeight());
    m_entry->hide();
    // Lets the sheet see Enter, Tab, Escape and the up and down arrows before the line edit does.
    m_entry->installEventFilter(this);
}

SheetModel& SheetView::Change() {
    // The refresh is only queued, so it can be asked for before the caller has made its changes.
    ScheduleRefresh();
    return m_model;
}

// Text being typed is dropped, as its cell may not survive the change. The old corners of the
// selection are then placed again in the new shape.
void SheetView::Reshape(const std::function<void(SheetModel&)>& change) {
    CloseEntry();
    change(Change());
    m_editor.Place(m_editor.Active(), m_editor.FarCorner());
}

void SheetView::Activate(CellPos cell) {
    CloseEntry();
    m_editor.Place(cell, cell);
    // Refresh does the scrolling, once the sheet is visible and laid out.
    m_followActive = true;
    ScheduleRefresh();
}

// Scrolls no further than needed to bring a cell into view; row 0 or column 0 leaves that
// direction alone.
void SheetView::ScrollTo(CellPos cell) {
    Refresh();
    if (cell.row > 0) {
        QScrollBar& bar = *verticalScrollBar();
        // With 10 rows in view and the bar at 0, row 15 moves the bar to 5, which shows rows 6 to
        // 15. RowsInView is at least 1, so the lower limit cannot exceed the upper.
        bar.setValue(std::clamp(bar.value(), cell.row - RowsInView(), cell.row - 1));
    }
    if (cell.col > 0) {
        const QRect rect = m_layout.CellRect(cell);
        const int beyondRight = std::max(rect.right() + 1 - viewport()->width(), 0);
        QScrollBar& bar = *horizontalScrollBar();
        // The smaller value wins, so a cell wider than the view shows its start. A cell hidden
        // behind the row headings has a negative distance from them and scrolls the sheet back.
        bar.setValue(bar.value() + std::min(beyondRight, rect.left() - m_layout.RowHeadingWidth()));
    }
}

QRect SheetView::CellRect(CellPos cell) {
    Refresh();
    return m_layout.CellRect(cell);
}

bool SheetView::FinishTyping() {
    // Copied because TakeTyping clears m_typingIn. It holds a cell whenever the result is false,
    // since TakeTyping accepts when nobody is typing.
    const std::optional<CellPos> cell = m_typingIn;
    const bool accepted = TakeTyping();
    if (!accepted) {
        Refuse(*cell, DescribeAcceptedEntries(m_model.Style(*cell).type));
    }
    return accepted;
}

// Ends the typing without a message and tells whether the text was accepted. Text that the user
// has not modified is not entered again but counts as abandoned.
bool SheetView::TakeTyping() {
    if (!m_typingIn) {
        return true;
    }
    if (!m_entry->isModified()) {
        AbandonTyping();
        return true;
    }
    const CellPos cell = *m_typingIn;
    // Closed before the text is handed over, so that whatever Enter sets off finds no typing in
    // progress. The hidden line edit keeps its text.
    CloseEntry();
    const bool accepted = m_editor.Enter(cell, m_entry->text().toStdString());
    ScheduleRefresh();
    return accepted;
}

void SheetView::CloseEntry() {
    if (!m_typingIn) {
        return;
    }
    // Cleared before the focus moves, so that losing the focus does not finish the same typing a
    // second time.
    m_typingIn.reset();
    // Hiding the entry while it has the focus would send the focus on to the next control.
    if (window()->focusWidget() == m_entry) {
        setFocus();
    }
    m_entry->hide();
}

void SheetView::Copy() {
    FinishTyping();
    SetClipboardText(m_editor.SelectionText());
}

void SheetView::Cut() {
    Copy();
    m_editor.EmptySelection();
    ScheduleRefresh();
}

void SheetView::Paste() {
    FinishTyping();
    const int lost = m_editor.Paste(GetClipboardText(), m_setup.rowEditing);
    // Scheduled before the message, so that Refuse scrolls by a layout that includes the pasted
    // values.
    ScheduleRefresh();
    if (lost > 0) {
        Refuse(m_editor.Active(), Format("%d 個の値は貼り付けられませんでした。", lost));
    }
}

void SheetView::InsertRows() {
    FinishTyping();
    m_editor.InsertSelectedRows();
    ScheduleRefresh();
}

void SheetView::DeleteRows() {
    FinishTyping();
    m_editor.DeleteSelectedRows();
    ScheduleRefresh();
}

// A sheet of 30 rows without a set number of visible rows asks for 24 and the width of a scroll
// bar. It measures for itself, since the hint may be wanted before the queued refresh has run.
QSize SheetView::sizeHint() const {
    Measure();
    const bool scrolls = m_setup.visibleRows > 0 || m_model.RowCount() > kMostFixedRows;
    const int rows = m_setup.visibleRows > 0 ? m_setup.visibleRows : std::min(m_model.RowCount(), kMostFixedRows);
    const int barWidth = verticalScrollBar()->sizeHint().width();
    const int width = m_layout.NaturalWidth() + (scrolls ? barWidth : 0);
    const int height = m_layout.HeadingHeight() + rows * m_layout.RowHeight() + (width > kWidestHint ? barWidth : 0);
    return QSize(std::min(width, kWidestHint), height) + 2 * QSize(frameWidth(), frameWidth());
}

bool SheetView::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // Tab is caught here because QWidget::event would use it to change the focus before
        // keyPressEvent. The handler is asked first, though not during typing. With no further
        // input in the row, Tab goes on to the base class and leaves the sheet.
        const auto key = ToKey(static_cast<QKeyEvent*>(event)->key());
        if (key && !IsTyping() && IsTakenByHandler(*key)) {
            return true;
        }
        if ((key == Key::Tab || key == Key::BackTab) && MoveToNextInput(key == Key::Tab ? 1 : -1)) {
            return true;
        }
    } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut || event->type() == QEvent::Show) {
        ScheduleRefresh();
    }
    return QAbstractScrollArea::event(event);
}

bool SheetView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_entry && IsTyping()) {
        if (event->type() == QEvent::KeyPress) {
            return HandleTypingKey(*static_cast<QKeyEvent*>(event));
        }
        // The entry stays its window's focus while a menu or another window is in front, and a click on the sheet
        // itself ends it in mousePressEvent. A click on Cancel drops a bad entry without a word, so that it never
        // keeps the user from leaving.
        const QWidget* next = window()->focusWidget();
        if (event->type() == QEvent::FocusOut && next != m_entry && next != this) {
            // Only a mouse click on Cancel is silent; reaching it with Tab still reports a bad
            // entry.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason && next &&
                next->objectName() == kCancelButtonName) {
                TakeTyping();
            } else {
                FinishTyping();
            }
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void SheetView::paintEvent(QPaintEvent*) {
    // Painting can come before the queued refresh, and the layout must match the model by then.
    Refresh();
    SheetMarks marks;
    if (const CellPos active = m_editor.Active(); m_model.Has(active)) {
        // A list keeps showing its selection, on which the buttons beside it act.
        const bool selectionMatters = IsFocused() || (m_setup.visibleRows > 0 && !m_setup.readOnly);
        // A selection of several cells takes precedence over the highlighted row. A single cell
        // without row highlighting gets only its frame.
        if (active != m_editor.FarCorner() && (selectionMatters || m_setup.highlightRow)) {
            marks.tinted = m_editor.Selection();
        } else if (m_setup.highlightRow) {
            marks.tinted = m_model.Clip(CellRange::Rows(active.row, active.row));
        }
        if (selectionMatters) {
            marks.active = active;
        }
    }
    PaintSheet(*viewport(), m_model, m_layout, marks);
}

void SheetView::resizeEvent(QResizeEvent*) {
    // Does not wait for the stale mark, because a new size needs a new fit even when the model is
    // unchanged.
    Measure();
    FitToViewport();
}

void SheetView::scrollContentsBy(int, int) {
    // The horizontal bar counts pixels and the vertical one rows, its value 0 standing for row 1.
    // The positions are read from the bars and not from the arguments, so FitToViewport can pass
    // zeros to bring the layout up to date.
    m_layout.ScrollTo(horizontalScrollBar()->value(), verticalScrollBar()->value() + 1);
    if (m_typingIn) {
        m_entry->setGeometry(m_layout.CellRect(*m_typingIn));
    }
    viewport()->update();
}

void SheetView::keyPressEvent(QKeyEvent* event) {
    const bool used = m_model.Has(m_editor.Active()) && !IsTyping() &&
                      (HandleShortcut(*event) || HandleNavigation(*event) || HandleEditKey(*event));
    // A key that is not used goes on to the parent, so Enter in a read-only sheet can still reach
    // the dialog.
    event->setAccepted(used);
    ScheduleRefresh();
}

void SheetView::inputMethodEvent(QInputMethodEvent* event) {
    const bool hasText = !event->commitString().isEmpty() || !event->preeditString().isEmpty();
    if (hasText && !IsTyping() && BeginTyping()) {
        // The event that opened the entry is passed on to it, or the start of the composition
        // would be lost. Later ones go there directly, as it then has the focus.
        QCoreApplication::sendEvent(m_entry, event);
    }
}

void SheetView::mousePressEvent(QMouseEvent* event) {
    m_dragging = false;
    // Looked up before the typing ends, because a refusal scrolls the sheet and another cell could
    // then lie under the pointer. A refused entry also uses up the click.
    const auto cell = CellAt(event->pos());
    if (!FinishTyping() || !cell || event->button() != Qt::LeftButton) {
        return;
    }

    const bool extend = event->modifiers() & Qt::ShiftModifier;
    // The box of 14 pixels reacts within a square of 22, which makes it easier to hit.
    const bool onWidget = (KindOf(*cell) == CellKind::Check &&
                           (m_layout.CheckBoxRect(*cell) + QMargins(4, 4, 4, 4)).contains(event->pos())) ||
                          (KindOf(*cell) == CellKind::List && m_layout.ListArrowRect(*cell).contains(event->pos()));
    m_dragging = !onWidget;
    SelectFrom(*cell, extend);
    // With Shift held, a click on a box or an arrow extends the selection and opens nothing.
    if (onWidget && !extend) {
        Open(*cell);
    }
    Call(m_events.click, cell->col, cell->row);
    ScheduleRefresh();
}

void SheetView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    Refresh();
    const CellPos under = m_layout.CellAt(event->pos());
    const CellPos corner = m_editor.FarCorner();
    // Over the row headings the columns stay, so that dragging along them selects whole rows.
    MoveTo({under.col > 0 ? under.col : corner.col, under.row > 0 ? under.row : corner.row - (event->pos().y() < 0)},
           true);
}

void SheetView::mouseDoubleClickEvent(QMouseEvent* event) {
    const auto cell = CellAt(event->pos());
    if (!cell || event->button() != Qt::LeftButton) {
        return;
    }
    // The second press of a double click arrives here and not in mousePressEvent, so a drag left
    // over from the first is ended here.
    m_dragging = false;
    if (*cell == m_editor.Active()) {
        Open(*cell);
    }
    Call(m_events.doubleClick, cell->col, cell->row);
}

void SheetView::contextMenuEvent(QContextMenuEvent* event) {
    FinishTyping();
    // The menu key has no meaningful point, so it acts on the active cell.
    const auto cell = event->reason() == QContextMenuEvent::Mouse ? CellAt(event->pos()) : m_editor.Active();
    if (!cell) {
        return;
    }
    const CellPos active = m_editor.Active();
    // A heading has no row or column of its own to look up, so the active cell's is used instead.
    // A right click on the heading of row 5 thus keeps a selection of rows 3 to 6.
    if (!m_editor.Selection().Contains(
            {cell->col > 0 ? cell->col : active.col, cell->row > 0 ? cell->row : active.row})) {
        SelectFrom(*cell, false);
    }
    if (m_events.rightClick) {
        Call(m_events.rightClick, cell->col, cell->row);
    } else if (m_setup.rowEditing) {
        ShowRowMenu();
    }
}

// Many changes in a row lead to a single refresh, as only the first finds the mark unset. The
// queued call belongs to this object and is dropped if the view is destroyed first.
void SheetView::ScheduleRefresh() {
    if (std::exchange(m_stale, true)) {
        return;
    }
    viewport()->update();
    QMetaObject::invokeMethod(
        this, [this] { Refresh(); }, Qt::QueuedConnection);
}

// Costs nothing when the view is up to date, so methods that need positions call it freely. The
// mark is cleared at the start, which also stops the call that ScrollTo makes back to here.
void SheetView::Refresh() {
    if (!std::exchange(m_stale, false)) {
        return;
    }
    Measure();
    updateGeometry();
    FitToViewport();
    // While the sheet is hidden the wish to follow the active cell is kept, and the Show event
    // schedules another refresh.
    if (isVisible() && std::exchange(m_followActive, false)) {
        ScrollTo(m_editor.Active());
    }
}

void SheetView::FitToViewport() {
    // When all fits without the scroll bars, they must not keep each other on the screen.
    const QSize room = maximumViewportSize();
    const bool fits = m_layout.NaturalWidth() <= room.width() &&
                      m_layout.HeadingHeight() + m_model.RowCount() * m_layout.RowHeight() <= room.height();
    verticalScrollBar()->setPageStep(RowsInView());
    // 30 rows with 10 in view give a range up to 20, where row 21 is on top and row 30 at the
    // bottom.
    verticalScrollBar()->setRange(0, fits ? 0 : std::max(m_model.RowCount() - RowsInView(), 0));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setRange(0, fits ? 0 : std::max(m_layout.NaturalWidth() - viewport()->width(), 0));
    // Read after the ranges are set, because a scroll bar that appears or goes changes the width
    // of the viewport.
    m_layout.Stretch(viewport()->width());
    scrollContentsBy(0, 0);
}

void SheetView::Measure() const {
    m_layout.Measure(m_model, m_setup);
    // SheetLayout::Measure leaves the columns at their natural widths, so the stretching has to be
    // repeated each time.
    m_layout.Stretch(viewport()->width());
}

int SheetView::RowsInView() const {
    return std::max((viewport()->height() - m_layout.HeadingHeight()) / m_layout.RowHeight(), 1);
}

bool SheetView::IsFocused() const {
    // Asks for the window's focus widget, which stays the same while another window is in front.
    return window()->focusWidget() == this || IsTyping();
}

std::optional<CellPos> SheetView::CellAt(QPoint point) {
    Refresh();
    const CellPos cell = m_layout.CellAt(point);
    return cell.col <= m_model.ColumnCount() && cell.row <= m_model.RowCount() ? std::optional(cell) : std::nullopt;
}

void SheetView::Refuse(CellPos cell, const std::string& reason) {
    {
        // This scope ends before the message opens, so it covers the change of focus alone.
        const QuietFocus quiet;
        setFocus();
    }
    ScrollTo(cell);
    MessageBox(reason);
}

void SheetView::MoveTo(CellPos cell, bool extend) {
    m_editor.Select(extend ? m_editor.Active() : cell, cell);
    // Marks the view as stale first, so that ScrollTo lays it out at once.
    ScheduleRefresh();
    ScrollTo(m_editor.FarCorner());
}

void SheetView::SelectFrom(CellPos clicked, bool extend) {
    if (clicked.col > 0 && clicked.row > 0) {
        return MoveTo(clicked, extend);
    }
    // With 20 rows, a click on the heading of column 3 selects rows 1 to 20 of it; with Shift and
    // the active cell in column 2, both columns. The corner selects everything. Unlike MoveTo,
    // this does not scroll.
    const CellPos start = extend ? m_editor.Active() : clicked;
    m_editor.Select(
        {clicked.col > 0 ? start.col : 1, clicked.row > 0 ? start.row : 1},
        {clicked.col > 0 ? clicked.col : m_model.ColumnCount(), clicked.row > 0 ? clicked.row : m_model.RowCount()});
    ScheduleRefresh();
}

// Stays within the row and skips hidden columns and cells that cannot be edited. False means there
// was nowhere to go, and the caller lets the focus leave the sheet.
bool SheetView::MoveToNextInput(int direction) {
    const CellPos active = m_editor.Active();
    for (CellPos cell{active.col + direction, active.row}; m_model.Has(cell); cell.col += direction) {
        if (m_editor.CanEdit(cell) && !m_model.Info(cell.col).hidden) {
            MoveTo(cell);
            return true;
        }
    }
    return false;
}

bool SheetView::IsTakenByHandler(Key key) const {
    bool taken = true;  // A key whose handler fails does nothing else.
    ReportingErrors([&] { taken = m_events.keyDown && m_events.keyDown(key); });
    return taken;
}

bool SheetView::HandleShortcut(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Copy)) {
        Copy();
    } else if (key.matches(QKeySequence::Cut)) {
        Cut();
    } else if (key.matches(QKeySequence::Paste)) {
        Paste();
    } else if (key.matches(QKeySequence::SelectAll)) {
        SelectFrom({0, 0}, false);
    } else {
        return false;
    }
    return true;
}

// Ctrl makes a step as long as the whole sheet and relies on Step to stop at its edge. With Shift
// the far corner moves and the active cell stays.
bool SheetView::HandleNavigation(const QKeyEvent& key) {
    const bool extend = key.modifiers() & Qt::ShiftModifier;
    const bool toEnd = key.modifiers() & Qt::ControlModifier;
    const int columns = m_model.ColumnCount();
    const int rows = m_model.RowCount();
    const auto move = [&](int right, int down) {
        MoveTo(m_editor.Step(extend ? m_editor.FarCorner() : m_editor.Active(), right, down), extend);
        return true;
    };
    switch (key.key()) {
        case Qt::Key_Left: return move(toEnd ? -columns : -1, 0);
        case Qt::Key_Right: return move(toEnd ? columns : 1, 0);
        case Qt::Key_Up: return move(0, toEnd ? -rows : -1);
        case Qt::Key_Down: return move(0, toEnd ? rows : 1);
        case Qt::Key_PageUp: return move(0, -RowsInView());
        case Qt::Key_PageDown: return move(0, RowsInView());
        case Qt::Key_Home: return move(-columns, toEnd ? -rows : 0);
        case Qt::Key_End: return move(columns, toEnd ? rows : 0);
        case Qt::Key_Return:
        case Qt::Key_Enter: return !m_setup.readOnly && move(0, 1);
        default: return false;
    }
}

bool SheetView::HandleEditKey(QKeyEvent& key) {
    const CellPos active = m_editor.Active();
    const bool isChoice = KindOf(active) == CellKind::Check || KindOf(active) == CellKind::List;
    if (key.key() == Qt::Key_Insert && m_setup.rowEditing) {
        InsertRows();
    } else if (key.key() == Qt::Key_Delete) {
        m_setup.rowEditing ? DeleteRows() : m_editor.EmptySelection();
    } else if (key.key() == Qt::Key_F2 || (key.key() == Qt::Key_Space && isChoice)) {
        Open(active);
    } else if ((IsCharacter(key) || key.key() == Qt::Key_Backspace) && BeginTyping()) {
        // The old text is selected at this point, so the character replaces it and Backspace
        // clears it.
        QCoreApplication::sendEvent(m_entry, &key);
    } else {
        return false;
    }
    return true;
}

// Returns false for the keys that the line edit is to handle, such as Left and Right, which move
// within the text.
bool SheetView::HandleTypingKey(const QKeyEvent& key) {
    const auto command = ToKey(key.key());
    if (command == Key::Escape) {
        AbandonTyping();
    } else if (command == Key::Enter || command == Key::Down || command == Key::Up) {
        // Copied because FinishTyping clears m_typingIn. After a refusal the selection stays where
        // it is.
        const CellPos cell = *m_typingIn;
        // A handler that has moved the selection itself has the last word.
        if (FinishTyping() && m_editor.Active() == cell) {
            MoveTo(m_editor.Step(cell, 0, command == Key::Up ? -1 : 1));
        }
    } else if (command == Key::Tab || command == Key::BackTab) {
        const bool forwards = command == Key::Tab;
        if (FinishTyping() && !MoveToNextInput(forwards ? 1 : -1)) {
            focusNextPrevChild(forwards);
        }
    } else {
        return false;
    }
    return true;
}

void SheetView::Open(CellPos cell) {
    if (!m_editor.CanEdit(cell)) {
        return;
    }
    if (KindOf(cell) == CellKind::Check) {
        m_editor.Toggle(cell);
    } else if (KindOf(cell) == CellKind::List) {
        ShowListMenu(cell);
    } else {
        BeginTyping();
    }
    ScheduleRefresh();
}

bool SheetView::BeginTyping() {
    const CellPos cell = m_editor.Active();
    if (!m_editor.CanEdit(cell) || KindOf(cell) == CellKind::Check) {
        return false;
    }
    // Reduces the selection to this cell and brings it into view, which also refreshes the layout
    // that the geometry below is taken from.
    MoveTo(cell);
    m_typingIn = cell;
    m_entry->setAlignment(Qt::AlignVCenter | (m_model.Align(cell) == HAlign::Right ? Qt::AlignRight : Qt::AlignLeft));
    // Setting the text resets the modified flag, by which TakeTyping tells whether the user has
    // changed anything.
    m_entry->setText(ToQString(m_model.CellText(cell)));
    m_entry->selectAll();
    m_entry->setGeometry(m_layout.CellRect(cell));
    m_entry->show();
    m_entry->setFocus();
    return true;
}

void SheetView::AbandonTyping() {
    // The cell is needed for the event after CloseEntry has cleared it. The false tells the
    // handler that nothing was entered.
    const CellPos cell = m_typingIn.value();
    CloseEntry();
    Call(m_events.editEnded, cell.col, cell.row, false);
}

void SheetView::ShowListMenu(CellPos cell) {
    std::vector<MenuItem> menu;
    for (const std::string& item : m_model.Style(cell).type.items) {
        // A single & would mark a shortcut letter in the menu. An item R&D is shown by way of
        // R&&D, but the cell gets the unchanged text, which has to match the list.
        menu.push_back({ReplaceAll(item, "&", "&&"), [this, cell, item] { m_editor.Enter(cell, item); }});
    }
    TrackPopupMenu(menu);
}

// Each item calls the same method as the key named after its tab. Insert and Delete act on rows
// only with row editing, which is also when this menu opens.
void SheetView::ShowRowMenu() {
    TrackPopupMenu({
        {"挿入(&I)\tINS", [this] { InsertRows(); }},
        {"削除(&D)\tDEL", [this] { DeleteRows(); }},
        {},
        {"切り取り(&T)\tCtrl+X", [this] { Cut(); }},
        {"コピー(&C)\tCtrl+C", [this] { Copy(); }},
        {"貼り付け(&P)\tCtrl+V", [this] { Paste(); }},
    });
}

}  // namespace ui
