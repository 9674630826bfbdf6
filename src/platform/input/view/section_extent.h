#pragma once

/// A rectangle of the section, in metres.
struct SectionExtent {
    double left = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    double top = 0.0;

    double Width() const { return right - left; }
    double Height() const { return top - bottom; }
    bool operator==(const SectionExtent&) const = default;
};
