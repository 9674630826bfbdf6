#pragma once

#include <QPointer>
#include <optional>

#include "platform/ui/dialog.h"
#include "platform/ui/qt/panel_widget.h"

class QEventLoop;

namespace ui {

/// The top-level widget of a `CDialog`: its place, its size and its modal loop. It is no `QDialog`, whose loop ends as
/// soon as it is hidden.
class DialogWidget : public PanelWidget {
public:
    enum class State { Closed, Modeless, Modal };

    DialogWidget();
    ~DialogWidget() override;

    /// The open dialogs, in the order in which they were opened.
    static const std::vector<DialogWidget*>& OpenOnes();

    State GetState() const { return m_state; }
    void SetState(State state);
    /// The result with which the open modal dialog has been ended, if it has.
    std::optional<DialogResult> Result() const { return m_result; }
    void End(DialogResult result);
    /// Handles messages until `End`, or until the application quits.
    void RunLoop();

    void SetOwner(QWidget* owner) { m_owner = owner; }
    void SetSizeBounds(QSize minimum, QSize maximum);

    /// Gives the window and all controls their sizes now, although it is not shown yet.
    void LayOut();
    void Appear();
    void Vanish();
    /// Centres the dialog over `owner`, or in the work area of the screen when it is null.
    void CentreOver(const QWidget* owner);

    void HandleEnter(EnterKey rule);
    void HandleEscape(EscapeKey rule);

private:
    struct SizeBounds {
        QSize minimum;
        QSize maximum;
    };

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

    /// Null unless the dialog is open and not being deleted.
    CDialog* OpenDialog() const;
    QWidget* FindShownOwner() const;
    void ApplySizeBounds();
    /// The screen on which the dialog is or will be shown: that of its owner until it is shown.
    QScreen* TargetScreen() const;
    QRect Room() const;
    void KeepOnScreen();

    State m_state = State::Closed;
    std::optional<DialogResult> m_result;
    QEventLoop* m_loop = nullptr;
    QPointer<QWidget> m_owner;
    std::optional<SizeBounds> m_sizeBounds;  ///< None for a dialog that the user cannot resize.
    std::optional<QPoint> m_lastPosition;
};

}  // namespace ui
