#pragma once

#include <Qt>
#include <optional>
#include <utility>

#include "platform/ui/key.h"

namespace ui {

/// The toolkit's codes of the command keys. Enter has two, of which the main key comes first.
inline constexpr std::pair<Key, Qt::Key> kKeyCodes[] = {
    {Key::Enter, Qt::Key_Return},  {Key::Enter, Qt::Key_Enter},     {Key::Escape, Qt::Key_Escape},
    {Key::Tab, Qt::Key_Tab},       {Key::BackTab, Qt::Key_Backtab}, {Key::Space, Qt::Key_Space},
    {Key::Insert, Qt::Key_Insert}, {Key::Delete, Qt::Key_Delete},   {Key::Up, Qt::Key_Up},
    {Key::Down, Qt::Key_Down},     {Key::Left, Qt::Key_Left},       {Key::Right, Qt::Key_Right},
};

constexpr std::optional<Key> ToKey(int code) {
    for (const auto& [key, qtKey] : kKeyCodes) {
        if (qtKey == code) {
            return key;
        }
    }
    return std::nullopt;
}

constexpr Qt::Key ToQtKey(Key wanted) {
    for (const auto& [key, qtKey] : kKeyCodes) {
        if (key == wanted) {
            return qtKey;
        }
    }
    return Qt::Key_unknown;
}

}  // namespace ui
