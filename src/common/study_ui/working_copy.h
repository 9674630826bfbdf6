#pragma once

#include <functional>

namespace ui {
class CDialog;
}

/// Ends a dialog by "閉じる" when `takeInput` accepts what has been entered and has written it into the working copy:
/// the host hears that the data have changed, and the hub copies the working copy back. A refused entry leaves the
/// dialog open; the control that refused it has said why. Returns whether the dialog closes.
bool CloseWithWorkingCopy(
    ui::CDialog& dialog, const std::function<bool()>& takeInput = [] { return true; });
