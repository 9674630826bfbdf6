#pragma once

#include <algorithm>

/// A rectangle of the section, in metres.
struct SectionExtent {
    double left = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    double top = 0.0;

    double Width() const { return right - left; }
    double Height() const { return top - bottom; }

    /// The smallest rectangle that holds both.
    SectionExtent United(const SectionExtent& other) const {
        return {std::min(left, other.left), std::max(right, other.right), std::min(bottom, other.bottom),
                std::max(top, other.top)};
    }

    bool operator==(const SectionExtent&) const = default;
};
