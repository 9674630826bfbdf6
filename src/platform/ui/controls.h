#pragma once

// All the simple controls, for a dialog or page that uses several kinds.

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/canvas.h"
#include "platform/ui/controls/choice.h"
#include "platform/ui/controls/field.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/progress_bar.h"
#include "platform/ui/controls/scroll_bar.h"
#include "platform/ui/controls/tabs.h"
