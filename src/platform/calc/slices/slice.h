#pragma once

#include <optional>
#include <vector>

#include "platform/calc/slices/slice_forces.h"
#include "platform/calc/slices/sliding_mass.h"

/// A line that divides a slice, with the part of the slice below it.
struct DEVY {
    double leftY = kNotSet;
    double rightY = kNotSet;
    std::optional<int> stratum;  ///< Its place among the strata; empty for a cavity, and below the base.
    double unitWeight = 0.0;     ///< kN/m3
    bool belowWater = false;
};

/// An elevation at the two sides of a slice.
struct SideLevels {
    double left = kNotSet;
    double right = kNotSet;
};

/// One slice of a divided slip surface: its outline, its stratum parts and, after a calculation, its forces.
class CSlice {
public:
    CSlice() = default;
    CSlice(const SliceBody& body, std::vector<DEVY> divisions, SideLevels water)
        : m_body(body), m_divisions(std::move(divisions)), m_water(water) {}

    double GetLeftX() const { return m_body.leftX; }
    double GetRightX() const { return m_body.rightX; }
    double GetCenterX() const { return (m_body.leftX + m_body.rightX) / 2; }

    /// The width as tables show it, rounded by the unit filter.
    double GetWidth() const;

    SideLevels GetTopY() const;
    /// The area of the circular segment between the chord of the base and its arc; 0 for a straight base.
    double GetKoArea() const;
    SideLevels GetBottomY() const { return {m_body.leftBaseY, m_body.rightBaseY}; }

    /// The water line; not set where there is none or it runs below the base.
    SideLevels GetWaterLev() const { return m_water; }

    StrengthType GetStrengthType() const { return m_body.strengthType; }

    /// The dividing lines from the ground down to the base. The water line divides a stratum into two parts.
    const std::vector<DEVY>& GetDivisions() const { return m_divisions; }

    /// The number of parts between the dividing lines.
    int GetTisoCount() const { return static_cast<int>(m_divisions.size()) - 1; }

    /// The centre of gravity of the slice's soil: each part between the dividing lines weighted by its unit weight, and
    /// on an arc the segment below the chord by that of the lowest part. Not set for a slice of no weight.
    Point2D GetCentroid() const;

    /// The base, the weight, the load, the pore pressure and the strength.
    const SliceBody& GetBody() const { return m_body; }

    const RESULTSLICE& GetResult() const { return m_result; }
    void SetResult(const RESULTSLICE& result) { m_result = result; }

private:
    SliceBody m_body;
    std::vector<DEVY> m_divisions;
    SideLevels m_water;
    RESULTSLICE m_result;
};
