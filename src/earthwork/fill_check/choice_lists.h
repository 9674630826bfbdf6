#pragma once

#include <array>
#include <string_view>

#include "platform/base/text.h"

/// The entries of the six combo boxes of the fill-works check, which the user can edit in a text file: each list's
/// header line and then its entries, one to a line, with neither comments nor escapes.
struct FillCheckChoiceLists {
    static constexpr int kCount = 6;

    /// Stability formulas, load combinations, deformation formulas, pore-pressure methods, and the seismic formulas
    /// of level 1 and level 2.
    std::array<CStringArray, kCount> entries;

    static FillCheckChoiceLists BuiltIn();

    /// Lines before the first header belong to the first list, and those under an unknown "[item" header to none.
    static FillCheckChoiceLists Parse(std::string_view text);
    CString ToText() const;

    bool operator==(const FillCheckChoiceLists&) const = default;
};
