/*
 * Closes a dialog only after its input is taken, notifying the host before EndDialog.
 */
#include "common/study_ui/working_copy.h"

#include "platform/ui/dialog.h"
#include "platform/ui/host_messages.h"

bool CloseWithWorkingCopy(ui::CDialog& dialog, const std::function<bool()>& takeInput) {
    if (!takeInput()) {
        return false;
    }
    ui::NotifyDataChanged();
    dialog.EndDialog(IDOK);
    return true;
}
