#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/ui/dialog_result.h"

// Every prompt is modal and opens over the front window.

namespace ui {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Question, Exclamation, Stop };

/// How a message box looks and which answers it offers.
struct MessageOptions {
    Buttons buttons = Buttons::Ok;
    MessageIcon icon = MessageIcon::Exclamation;
    std::string caption = {};  ///< Empty for the application's name.
};

/// Shows a plain text. Escape and the close box answer Cancel, or No or OK where there is no Cancel.
DialogResult MessageBox(std::string_view text, const MessageOptions& options = {});

/// What a file chooser lists and proposes.
struct FileOptions {
    std::string filter = {};            ///< Pairs of a name and its patterns: "CSV (*.csv)|*.csv|All (*.*)|*.*||".
    std::string defaultExtension = {};  ///< Added to a name typed without one: "csv", ".csv" or "*.csv".
    std::string initialPath = {};       ///< A folder, a proposed file name or both.
    std::string title = {};
};

// Each of these gives nothing when the user cancels.

/// Asks for a file that exists.
std::optional<std::string> ChooseFileToOpen(const FileOptions& options);
/// Asks for a file to write, and for consent when it exists.
std::optional<std::string> ChooseFileToSave(const FileOptions& options);
/// The path has no separator at its end.
std::optional<std::string> ChooseFolder(std::string_view title, std::string_view initialFolder = {});
std::optional<COLORREF> ChooseColor(COLORREF initial = RGB(0, 0, 0));

/// An entry of a popup menu. "&" marks the access key; without a text it is a separator.
struct MenuItem {
    std::string text = {};
    std::function<void()> action = {};
    bool enabled = true;
    /// What the entry does, shown while it is highlighted: a line for the status bar, then one for its tip.
    std::string prompt = {};
};

/// Opens a menu at the mouse pointer and, once it has closed, runs the action of the chosen entry.
void TrackPopupMenu(const std::vector<MenuItem>& items);

}  // namespace ui
