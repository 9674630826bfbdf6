#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/calc/results.h"
#include "platform/calc/slices/section_strips.h"
#include "platform/calc/slices/sliding_mass.h"

/// The strength that a strength type stands for.
struct BaseStrength {
    StrengthType type = StrengthType::Stratum;
    double cohesion = kNotSet;  ///< Not read when the type takes the stratum's.
    double tanPhi = kNotSet;    ///< Likewise.
};

/// A stretch of the underside of a sliding mass that is not vertical: straight, or an arc of a circle's lower half.
struct BaseSegment {
    Point2D left;
    Point2D right;
    std::optional<Circle> circle;
    BaseStrength strength;
    bool onCrack = false;
};

/// The stretch of x over which a line runs inside a circle; empty when it misses or only touches the circle.
std::optional<ValueRange> MeetCircle(const Circle& circle, const Linear& line);

/// Divides slip surfaces of one section into slices. It allocates nothing once its buffers, and those of the mass
/// that it fills, have grown to size.
class Slicer {
public:
    explicit Slicer(const SectionStrips& section) : m_section(section) {}

    /// Fills `mass` with the soil above `base`, whose segments run from left to right. The slices bear no loads
    /// yet, and are those of a mass that slides to the left.
    CalcFault Divide(std::span<const BaseSegment> base, SlidingMass& mass);

private:
    void PlaceEvenCuts(const BaseSegment& segment, double share);
    CalcFault DivideSegment(const BaseSegment& segment, SlidingMass& mass);

    const SectionStrips& m_section;
    std::vector<double> m_evenCuts;  ///< Where the current segment is divided whatever the section, ascending.
    std::vector<double> m_cuts;      ///< The right sides of the slices in the current strip, ascending.
};
