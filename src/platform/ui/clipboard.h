#pragma once

#include <string>
#include <string_view>

namespace ui {
class Image;
}

void SetClipboardText(std::string_view text);
/// Empty when the clipboard holds no text.
std::string GetClipboardText();
void SetClipboardPicture(const ui::Image& picture);
