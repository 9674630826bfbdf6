#pragma once

#include <string>
#include <string_view>

class QWidget;

// What the parts of the driver share.

namespace test {

/// Puts the scripted user in front of the windows, with nothing expected.
void BeginScript();
/// Fails the running test for what was expected and did not come up.
void EndScript();

/// Ends the running script, or else the test, with a failure.
[[noreturn]] void Abort(const std::string& reason);

/// Saves a picture of a widget when QUILLON_PICTURES names a folder.
void SaveWidgetPicture(QWidget& widget, std::string_view name);

}  // namespace test
