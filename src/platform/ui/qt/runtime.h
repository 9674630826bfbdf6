#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "platform/ui/prompts.h"

namespace ui {

class CDialog;

/// Takes the user's place, for the tests. Without one, every prompt waits for the real user.
class Automation {
public:
    virtual ~Automation() = default;

    /// A dialog has appeared. A modal one enters its loop after this call, unless it has been ended.
    virtual void OnDialogShown(CDialog& dialog, bool modal) = 0;
    virtual void OnDialogClosing(CDialog& dialog) = 0;
    virtual void OnPump() = 0;

    // These stand in for the toolkit's own choosers and menus.
    virtual std::optional<QString> ChoosePath(const QString& defaultSuffix) = 0;
    virtual std::optional<COLORREF> ChooseColor() = 0;
    virtual const MenuItem* ChooseMenuItem(const std::vector<MenuItem>& items) = 0;
};

/// Null when there is none.
Automation* GetAutomation();
void SetAutomation(Automation* automation);

/// The object name by which automation knows a message box. Its text is its accessible description.
inline constexpr const char* kMessageBoxName = "messageBox";

/// Holds back deferred deletions while it lives: whatever is running further up may still use those windows.
class BusyScope {
public:
    BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    ~BusyScope();
};

/// Carries out the deferred deletions, unless a `BusyScope` lives.
void DeletePendingDialogs();

/// Makes a prompt the only thing that the user can work: disables the main window and the open dialogs, and lifts the
/// wait cursor, for as long as it lives.
class ModalScope {
public:
    ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
    ~ModalScope();

private:
    BusyScope m_busy;
    std::vector<QPointer<QWidget>> m_disabled;
    QPointer<QWidget> m_front;
    bool m_liftsCursor;
};

}  // namespace ui
