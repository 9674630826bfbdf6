#pragma once

namespace ui {

/// The keys that are commands and not characters.
enum class Key { Enter, Escape, Tab, BackTab, Space, Insert, Delete, Up, Down, Left, Right };

}  // namespace ui
