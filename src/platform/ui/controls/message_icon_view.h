#pragma once

#include "platform/ui/control.h"
#include "platform/ui/prompts.h"

namespace ui {

/// The icon of a message box, for dialogs that are notes. It is hidden for MessageIcon::None.
class MessageIconView : public Control {
public:
    explicit MessageIconView(MessageIcon icon);
};

}  // namespace ui
