#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/input/shapes/stratum.h"

class CSpTopograph;

/// The stratum polygons of a topography, held by value, and the earthworks on them. The polygons do not overlap.
class CShapeArray {
public:
    int GetSize() const { return static_cast<int>(m_strata.size()); }
    bool IsEmpty() const { return m_strata.empty(); }
    const CSpStratum& GetAt(int index) const { return m_strata.at(static_cast<std::size_t>(index)); }
    CSpStratum& GetAt(int index) { return m_strata.at(static_cast<std::size_t>(index)); }
    auto begin() const { return m_strata.begin(); }
    auto end() const { return m_strata.end(); }
    auto begin() { return m_strata.begin(); }
    auto end() { return m_strata.end(); }

    /// Appends a stratum and returns its index.
    int Add(CSpStratum stratum);

    /// Points every stratum at the entry of `props` that its index names. One whose index lies outside the list
    /// becomes new ground, which has no soil.
    void BindProps(std::span<const std::shared_ptr<CStratumProp>> props);

    /// Moves or turns every stratum as CShape::ShiftShape and CShape::RotateShape do.
    void ShiftShape(double dx, double dy);
    void RotateShape(double angle, double centreX, double centreY);

    /// The lowest point of all strata.
    CDPoint Bottom() const;

    /// The area of all strata in m2.
    double GetArea() const;

    /// The first stratum that holds the point, inside or on its outline; null when none does.
    const CSpStratum* FindPolygon(const CDPoint& point) const;

    /// The stratum that holds the point, or else the one whose outline is nearest; null when there is none.
    const CSpStratum* FindNearShape(const CDPoint& point) const;

    /// The topography of these strata: their upper outline from left to right, with a copy of them. Empty when
    /// there are none or they leave a gap in x.
    std::optional<CSpTopograph> CreateTopoFromStratum() const;

    /// The strata without everything above `line`, which may run in either direction and need not span the section:
    /// outside its x range nothing changes. A stratum keeps its place, name and soil; one that the cut splits gives
    /// a polygon for each part.
    CShapeArray CutPolyWithLine(const CShape& line) const;

    /// The strata cut down and filled up to `line`. Each body of fill is appended as a polygon of new ground. An end
    /// of the line that overshoots the ground by no more than 2 mm stops at the ground.
    CShapeArray CreatePlanPolygon(const CShape& line) const;

    void Serialize(CArchive& ar);

private:
    Profile GetUpperOutline() const;
    CShapeArray CutAbove(const Profile& line) const;

    std::vector<CSpStratum> m_strata;
};
