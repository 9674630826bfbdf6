/*
 * Runs a dialog through its life, modal by DoModal or modeless by Create. Both go through Open,
 * which initializes the panels, settles the focus and shows the window, and both end in Close,
 * which hides it and calls OnDestroy. The state in DialogWidget decides what EndDialog does and
 * whether the dialog counts as open. The widget outlives Close, so a dialog can be opened again.
 */
#include "platform/ui/dialog.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/scoped.h"
#include "platform/ui/application.h"
#include "platform/ui/qt/dialog_widget.h"
#include "platform/ui/qt/focus.h"
#include "platform/ui/qt/runtime.h"
#include "platform/ui/qt/widget_info.h"

namespace ui {
namespace {

using State = DialogWidget::State;

QSize ToQSize(CSize size) {
    return QSizeF(size.cx, size.cy).toSize();
}

/// The pages inside a panel, each after the pages inside itself.
void CollectPages(const Panel& panel, std::vector<Panel*>& pages) {
    for (Panel* page : WindowsIn<Panel>(panel.Widget())) {
        // Keeps only the panels directly inside this one; deeper ones come from the recursion, so
        // none is listed twice. With B inside A, the order is B, A.
        if (Enclosing<Panel>(page->Widget().parentWidget()) == &panel) {
            CollectPages(*page, pages);
            pages.push_back(page);
        }
    }
}

Button& WithCaption(Button& button, std::string_view caption) {
    if (!caption.empty()) {
        button.SetWindowText(caption);
    }
    return button;
}

}  // namespace

CDialog::CDialog(CWnd* parent, std::string_view title) : Panel(std::make_unique<DialogWidget>()) {
    As<DialogWidget>(*this).SetOwner(parent == nullptr ? nullptr : &parent->Widget());
    SetWindowText(title);
    m_ok.OnClick([this] { OnOK(); });
    m_cancel.OnClick([this] { OnCancel(); });
    m_cancel.Widget().setObjectName(kCancelButtonName);
}

// Only marks the dialog closed and hides it; OnDestroy is not called from here.
CDialog::~CDialog() {
    As<DialogWidget>(*this).SetState(State::Closed);
    As<DialogWidget>(*this).Vanish();
}

DialogResult CDialog::DoModal() {
    auto& widget = As<DialogWidget>(*this);
    if (IsOpen()) {
        throw std::logic_error("the dialog is open already");
    }
    const ModalScope modal;
    // Closes the dialog also when Open or the loop throws. The result is read before this runs,
    // and the modal scope ends after it.
    const ScopeExit close([this] { Close(); });
    Open(true);
    widget.RunLoop();
    return widget.Result().value_or(IDCANCEL);
}

void CDialog::Create(CWnd* parent) {
    if (parent != nullptr) {
        As<DialogWidget>(*this).SetOwner(&parent->Widget());
    }
    if (IsOpen()) {
        ShowWindow();
    } else {
        const BusyScope busy;
        Open(false);
    }
}

void CDialog::CenterWindow() {
    As<DialogWidget>(*this).CentreOver(nullptr);
}

void CDialog::Open(bool modal) {
    auto& widget = As<DialogWidget>(*this);
    // Set before the panels are initialized, so that EndDialog works from within Initialize.
    widget.SetState(modal ? State::Modal : State::Modeless);
    widget.LayOut();
    std::vector<Panel*> panels;
    CollectPages(*this, panels);
    // The dialog itself comes last and finds its pages initialized.
    panels.push_back(this);
    for (Panel* panel : panels) {
        panel->Initialize();
    }
    // Initialize may have ended the dialog: a modeless one is closed by now, a modal one has a
    // result. Neither is shown.
    if (!IsOpen() || widget.Result()) {
        return;
    }
    widget.LayOut();
    const QWidget* focus = widget.focusWidget();
    // A focus chosen during Initialize is kept if the control can take it. The window is still
    // hidden, so visibility is asked relative to it.
    if (focus == nullptr || !focus->isEnabled() || !focus->isVisibleTo(&widget)) {
        FocusFirstIn(widget);
    }
    widget.Appear();
    OnSize(GetWindowRect());
    if (Automation* automation = GetAutomation()) {
        automation->OnDialogShown(*this, modal);
    }
}

void CDialog::Close() {
    if (Automation* automation = GetAutomation()) {
        automation->OnDialogClosing(*this);
    }
    auto& widget = As<DialogWidget>(*this);
    // From here on EndDialog does nothing, so a call from OnDestroy cannot close the dialog a
    // second time.
    widget.SetState(State::Closed);
    widget.Vanish();
    // Lets the next Open start at the first control again. As the state is already Closed, a field
    // that loses the focus here does not run its focus-lost handler.
    if (QWidget* focus = widget.focusWidget()) {
        focus->clearFocus();
    }
    const BusyScope busy;
    OnDestroy();
    for (Panel* page : WindowsIn<Panel>(widget)) {
        page->OnDestroy();
    }
}

// A modal dialog only gets its result here and is closed when DoModal returns. A modeless one
// closes at once and the result is dropped; a closed one ignores the call.
void CDialog::EndDialog(DialogResult result) {
    auto& widget = As<DialogWidget>(*this);
    if (widget.GetState() == State::Modal) {
        widget.End(result);
    } else if (widget.GetState() == State::Modeless) {
        Close();
    }
}

void CDialog::DestroyWindow() {
    EndDialog(IDCANCEL);
}

bool CDialog::IsOpen() const {
    return As<DialogWidget>(*this).GetState() != State::Closed;
}

void CDialog::EnableWindow(bool enable) {
    CWnd::EnableWindow(enable);
}

// Hiding leaves the dialog open, with its state and contents; showing has no effect on a closed
// one.
void CDialog::ShowWindow(bool show) {
    if (!show) {
        As<DialogWidget>(*this).Vanish();
    } else if (IsOpen()) {
        As<DialogWidget>(*this).Appear();
    }
}

void CDialog::SetFocus() {
    BringWindowToTop();
}

void CDialog::NextDlgCtrl() {
    FocusNextIn(Widget(), true);
}

void CDialog::SetTrackSizes(CSize minimum, CSize maximum) {
    As<DialogWidget>(*this).SetSizeBounds(ToQSize(minimum), ToQSize(maximum));
}

void CDialog::SetResizable() {
    SetTrackSizes({}, {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX});
}

Button& CDialog::OkButton(std::string_view caption) {
    return WithCaption(m_ok, caption);
}

Button& CDialog::CancelButton(std::string_view caption) {
    return WithCaption(m_cancel, caption);
}

void CDialog::OnOK() {
    // When the entries are not accepted, the dialog stays open.
    if (UpdateGetData()) {
        EndDialog(IDOK);
    }
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::OnClose() {
    OnCancel();
}

}  // namespace ui
