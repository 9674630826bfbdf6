#pragma once

#include <vector>

#include "platform/input/shapes/shape.h"

/// The effective resistance Ru (kN/m) along x, straight between the boundaries of the slices. It is read from the toe,
/// so that a mirrored section gives the same answers.
class RuCurve {
public:
    RuCurve() = default;
    RuCurve(const Point2DArray& leftToRight, bool toeOnLeft);

    /// (x, Ru) from left to right.
    const std::vector<CDPoint>& GetPoints() const { return m_line.GetPoints(); }
    /// The least and the greatest Ru; both 0 for an empty curve.
    ValueRange GetRangeY() const;
    /// Not set beyond the ends.
    double GetRu(double x) const { return m_line.GetY(x); }
    /// Every x at which Ru has this value, each once, from the toe to the head.
    std::vector<double> FindCrossings(double ru) const;

private:
    CShape m_line;
    bool m_toeOnLeft = true;
};
