#pragma once

#include <string_view>
#include <vector>

#include "platform/base/text_align.h"
#include "platform/input/view/view_inf.h"

/// Draws the explanatory figure of an input page, so that all figures speak one language of lines and colours.
///
/// A figure has coordinates of its own, with y upwards, which are fitted into the canvas undistorted. Lines, arrowheads
/// and texts keep their size in pixels.
///
///     const Sketch sketch(dc, area, {.left = 0, .right = 100, .bottom = 0, .top = 66});
///     sketch.Ground({{0, 10}, {40, 20}, {100, 55}});
///     sketch.Dimension({40, 15}, {70, 15}, "幅", Sketch::Side::Below, Sketch::Role::Varied);
class CDC;

class Sketch {
public:
    using Points = std::vector<CDPoint>;

    enum class Stroke {
        Works,        ///< What is built: a cut, a fill, a road.
        Former,       ///< A line as it was before the works.
        Alternative,  ///< What another value of the varied quantity would give.
        SlipSurface,
        Water,
        Pile,
        Guide,  ///< An extension line or a level.
    };

    enum class Material { Cut, Fill, SlidingMass };

    /// What a quantity is to the study.
    enum class Role { Given, Varied, Computed };

    /// Where a text stands, seen from what it names.
    enum class Side { Above, Below, Left, Right, AboveLeft, AboveRight, BelowLeft, BelowRight, Centre };

    Sketch(CDC& dc, const CRect& area, const SectionExtent& extent);

    /// The ground line with soil below it, down to the edge of the figure.
    void Ground(const Points& line) const;
    /// A shaded area without an outline.
    void Body(const Points& outline, Material material) const;
    void Line(const Points& line, Stroke stroke) const;

    void Label(const CDPoint& at, std::string_view text, Side side, Role role = Role::Given) const;
    /// A dot, with a label when one is given.
    void Point(const CDPoint& at, std::string_view label = {}, Side side = Side::Above, Role role = Role::Given) const;
    void Arrow(const CDPoint& from, const CDPoint& to, Role role = Role::Varied) const;
    /// A line with arrowheads at both ends and a label at its middle.
    void Dimension(const CDPoint& from, const CDPoint& to, std::string_view label, Side side,
                   Role role = Role::Given) const;
    /// An arc between two directions (degrees, anticlockwise from +x), labelled outside its middle.
    void Angle(const CDPoint& vertex, double radius, double fromDegrees, double toDegrees, std::string_view label,
               Role role = Role::Given) const;
    /// The triangle that marks a level or a water surface, standing on `at`.
    void LevelMark(const CDPoint& at, Role role = Role::Given) const;

    /// Says in a corner what the colours of the roles mean.
    void Legend(ui::TextAlign corner = {}) const;

    /// The point at this distance from `centre`, in a direction given as for Angle.
    static CDPoint Polar(const CDPoint& centre, double radius, double degrees);
    /// A smooth curve from `from` to `to` that is drawn towards `pull`, for slip surfaces and water lines.
    static Points Curve(const CDPoint& from, const CDPoint& pull, const CDPoint& to);

private:
    void Arrowhead(const CDPoint& from, const CDPoint& tip, Role role) const;

    CDC& m_dc;
    ViewInf m_view;
};
