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
    explicit Slicer(const SectionStrips& section);

    /// Fills `mass` with the soil above `base`, whose segments run from left to right. The slices bear no loads
    /// yet, and are those of a mass that slides to the left.
    CalcFault Divide(std::span<const BaseSegment> base, SlidingMass& mass);

    /// Whether dividing the lower arc of a circle between two abscissae in one strength would certainly end in
    /// CalcFault::OutsideSection, because near its lowest point the arc runs below every band by more than a slice's
    /// sag and the contact allowance. False wherever some soil lacks a value, since a slice further left might then
    /// end the division with that fault first. It costs a few lines of the strip below the circle's centre.
    bool RunsBelowStrata(const Circle& circle, ValueRange span, const BaseStrength& strength) const;

    /// The circular segment between the chord of a slice's base and its arc.
    struct Sag {
        double depth = 0.0;
        double area = 0.0;
    };

    /// The base of a slice, with α positive where it rises to the right.
    struct BaseShape {
        double length = 0.0;
        double sinAlpha = 0.0;
        double cosAlpha = 1.0;
        double arcRadius = 0.0;
        Point2D middle;
        Sag sag;
    };

    /// The stretch of the current segment from one cut to the next within a strip, which becomes a slice unless the
    /// ground does not cover its base.
    struct Piece {
        const Strip* strip = nullptr;
        Point2D left;
        Point2D right;
        BaseShape shape;
    };

private:
    void PlaceEvenCuts(const BaseSegment& segment, double share);
    CalcFault DivideSegment(const BaseSegment& segment, SlidingMass& mass);
    void PlanPieces(const BaseSegment& segment);
    void ShapePieces(const BaseSegment& segment);

    const SectionStrips& m_section;
    bool m_everyBandWeighs = true;       ///< Every band has a unit weight.
    bool m_everyBandHasStrength = true;  ///< Every band has a constant cohesion and a friction angle.
    std::vector<double> m_evenCuts;      ///< Where the current segment is divided whatever the section, ascending.
    std::vector<double> m_cuts;          ///< The right sides of the slices in the current strip, ascending.
    std::vector<Piece> m_pieces;         ///< Those of the current segment, from left to right.
};
