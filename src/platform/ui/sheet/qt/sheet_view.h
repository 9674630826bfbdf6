#pragma once

#include <QAbstractScrollArea>
#include <optional>

#include "platform/ui/sheet/qt/sheet_layout.h"
#include "platform/ui/sheet/sheet_editor.h"
#include "platform/ui/sheet/spread_sheet.h"

class QLineEdit;

namespace ui {

/// The widget of a sheet: it scrolls, and turns mouse and key events into the commands of a `SheetEditor`.
class SheetView : public QAbstractScrollArea {
public:
    explicit SheetView(const SheetSetup& setup);

    const SheetSetup& Setup() const { return m_setup; }
    const SheetModel& Model() const { return m_model; }
    const SheetEditor& Editor() const { return m_editor; }
    SheetEvents& Events() { return m_events; }
    /// The model, for a change. The sheet is measured and painted again later, once for any number of changes.
    SheetModel& Change();
    /// For a change that adds or removes cells: abandons typing and keeps the selection inside the sheet.
    void Reshape(const std::function<void(SheetModel&)>& change);

    void Activate(CellPos cell);
    void ScrollTo(CellPos cell);
    /// Where a cell or a heading now lies in the viewport.
    QRect CellRect(CellPos cell);

    bool IsTyping() const { return m_typingIn.has_value(); }
    /// Accepts what is being typed. A refused entry is dropped, with a message that says why, and the result is false.
    bool FinishTyping();

    void Copy();
    void Cut();
    void Paste();
    void InsertRows();
    void DeleteRows();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ScheduleRefresh();
    void Refresh();
    void FitToViewport();
    void Measure() const;
    int RowsInView() const;
    bool IsFocused() const;
    CellKind KindOf(CellPos cell) const { return m_model.Style(cell).type.kind; }
    std::optional<CellPos> CellAt(QPoint point);
    /// FinishTyping without a word on a refusal.
    bool TakeTyping();
    /// Tells the user why an entry was refused, as a number field does, and keeps the focus on the sheet.
    void Refuse(CellPos cell, const std::string& reason);

    void MoveTo(CellPos cell, bool extend = false);
    void SelectFrom(CellPos clicked, bool extend);
    bool MoveToNextInput(int direction);
    bool IsTakenByHandler(Key key) const;
    bool HandleShortcut(const QKeyEvent& key);
    bool HandleNavigation(const QKeyEvent& key);
    bool HandleEditKey(QKeyEvent& key);
    bool HandleTypingKey(const QKeyEvent& key);

    /// Ticks a check cell, offers the items of a list cell, and starts typing in any other.
    void Open(CellPos cell);
    /// Starts typing in the active cell with all its text selected; false when it takes no typing.
    bool BeginTyping();
    void AbandonTyping();
    /// Stops typing and raises no event.
    void CloseEntry();
    void ShowListMenu(CellPos cell);
    void ShowRowMenu();

    SheetSetup m_setup;
    SheetEvents m_events;
    // Measuring takes the record of changes from the model, and is put off until even a size hint needs it.
    mutable SheetModel m_model;
    mutable SheetLayout m_layout;
    SheetEditor m_editor;
    bool m_stale = false;
    bool m_followActive = false;  ///< The active cell is to be scrolled into view once the sheet is on the screen.
    bool m_dragging = false;
    QLineEdit* m_entry;
    std::optional<CellPos> m_typingIn;
};

}  // namespace ui
