#pragma once

#include <functional>
#include <string_view>

class CWnd;

/// Calls `step(0)` to `step(count - 1)` under the progress window, until the user cancels. Meanwhile `dialog` is hidden
/// and the main window is in front, so that a step can show its trial in the view. Returns the number of steps done.
int RunUnderProgress(CWnd& dialog, std::string_view status, int count, const std::function<void(int index)>& step);
