#pragma once

#include <string_view>

#include "platform/input/file/section_file.h"

namespace test {

/// Whether a section is taken as written or with every x turned into -x, so that it slides the other way.
enum class Side { AsWritten, Mirrored };

/// For `for (const Side side : kBothSides)`.
inline constexpr Side kBothSides[] = {Side::AsWritten, Side::Mirrored};

/// An abscissa of the section as written, on the given side.
constexpr double XOn(Side side, double x) {
    return side == Side::Mirrored ? -x : x;
}

inline std::vector<CDPoint> PointsOn(Side side, std::vector<CDPoint> points) {
    for (CDPoint& point : points) {
        point.x = XOn(side, point.x);
    }
    return points;
}

/// A section with its cases at hand.
struct Section : SectionData {
    /// Throws std::out_of_range when there is no case of that name.
    CCase& Case(std::string_view name);
    const CCase& Case(std::string_view name) const;
};

/// A file of `examples/`, named without its extension: `LoadExample("landslide").Case("現況")`.
Section LoadExample(const CString& name, Side side = Side::AsWritten);

/// A section from the text of a section file.
Section LoadSection(std::string_view json, Side side = Side::AsWritten);

/// A section like the example slide whose ground is cut into `strata` layers, each a polygon of about `vertices`
/// corners: its boundaries follow the example's ground with a small ripple. It has the example's slip surface, water
/// level and case 現況, for measuring how work grows with the size of a section.
CString LayeredSectionText(int strata, int vertices);

/// The text of an example, and of the mirror image of a section file, for tests that need a file.
CString ExampleText(const CString& name, Side side = Side::AsWritten);
CString MirroredText(std::string_view json);

}  // namespace test
