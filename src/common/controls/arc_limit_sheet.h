#pragma once

#include <array>
#include <vector>

#include "common/controls/input_table.h"
#include "platform/calc/search/repeate_key.h"

/// The sheet of the two limits of a search's circles, the toe end and the head end: a switch and two bounds each.
/// The bounds of a limit that is off are locked and do not count as a change.
class ArcLimitSheet : public InputTable<ArcLimit> {
public:
    ArcLimitSheet();

    /// Shows the limits and edits a copy of them.
    void Load(const std::array<ArcLimit, 2>& limits);
    /// Whether what the sheet shows differs from `limits` in a way that applies.
    bool IsChanged(const std::array<ArcLimit, 2>& limits) const;
    /// The limits as the sheet shows them, each pair of bounds in order.
    std::array<ArcLimit, 2> Shown() const;
    /// Refuses a limit that is on with its start beyond its end, once and with a word, and makes its start the active
    /// cell; true when every limit is in order.
    bool CheckOrder();

private:
    std::vector<ArcLimit> m_limits;
};
