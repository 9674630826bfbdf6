#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/sheet/cell.h"

namespace ui {

/// The text that a cell holds after the user has typed or pasted `entry`; nothing when the cell refuses it.
std::optional<std::string> AcceptEntry(const CellType& type, std::string_view entry);

/// Tells the user what a cell accepts.
std::string DescribeAcceptedEntries(const CellType& type);

}  // namespace ui
