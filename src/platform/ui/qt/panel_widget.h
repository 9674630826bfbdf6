#pragma once

#include <QWidget>

namespace ui {

/// The widget of a page or dialog. It applies the key rules and notices the first display.
class PanelWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void AnnounceFirstDisplay();
};

}  // namespace ui
