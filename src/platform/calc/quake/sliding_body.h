#pragma once

#include <span>
#include <vector>

#include "platform/base/point_2d.h"
#include "platform/input/geometry/region.h"
#include "platform/input/shapes/shape_array.h"

class CSlice;

// What the sliding-block analyses ask of a divided mass beyond its stability (docs/formulas.md, "Newmark's sliding
// block").

/// ∫ r² dA of a polygon about a point, r the distance from it: its polar second moment (m⁴). The corners run in either
/// direction; the result is positive.
double PolarMomentAbout(std::span<const Point2D> corners, const Point2D& about);

/// Σ γ ∫ r² dA of a slice about the centre of the arc under it (kN·m per metre of slope): each part between its
/// dividing lines with its unit weight and, on an arc, the circular segment below the chord with that of the lowest
/// part. Divided by g it is the slice's moment of inertia about that centre.
double WeightInertiaAbout(const CSlice& slice, const Point2D& centre);

/// The strata turned by `angle` (rad, counter-clockwise) about `centre`, with their soils.
CShapeArray RotatedStrata(const CShapeArray& strata, const Point2D& centre, double angle);

/// The strata with the residual strength cr, φr of each soil in place of its peak strength.
CShapeArray ResidualStrata(const CShapeArray& strata);

/// A point turned by `angle` (rad, counter-clockwise) about `centre`.
Point2D RotatedPoint(const Point2D& point, const Point2D& centre, double angle);

/// A part of the sliding mass: a ring of one stratum, which gives its soil and colour.
struct MassPiece {
    Ring ring;
    int stratum = 0;  ///< its index in the strata
};

/// The parts of the strata that lie above a slip surface, within the surface's x range. An arc of the surface is
/// followed at every degree.
std::vector<MassPiece> MassAbove(const CShapeArray& strata, const CShape& slipSurface);

/// The strata less what lies above the slip surface within its x range: the ground that stays.
std::vector<MassPiece> GroundBelow(const CShapeArray& strata, const CShape& slipSurface);

/// The parts of the pieces between two abscissae.
std::vector<MassPiece> PiecesBetween(const std::vector<MassPiece>& pieces, double left, double right);

/// The pieces turned by `angle` (rad, counter-clockwise) about `centre`, or moved by (dx, dy).
void RotatePieces(std::vector<MassPiece>& pieces, const Point2D& centre, double angle);
void ShiftPieces(std::vector<MassPiece>& pieces, double dx, double dy);

/// How a block of a sliding mass moves: turned by `angle` (rad, counter-clockwise) about `centre`, then shifted by
/// (dx, dy).
struct BlockMotion {
    Point2D centre;
    double angle = 0.0;
    double dx = 0.0;
    double dy = 0.0;

    CDPoint operator()(const CDPoint& point) const;
};

/// A block of a sliding mass as it stood, and how it moves.
struct MovedBlock {
    std::vector<MassPiece> pieces;
    BlockMotion motion;
};

/// The pieces of a block where its motion takes them.
std::vector<MassPiece> MovedPieces(const MovedBlock& block);

/// Whether a stratum has more than one piece in the mass, so that its parts cannot be told apart by their stratum.
bool IsExistTisoDuplication(const std::vector<MassPiece>& pieces);

/// The blocks, from left to right, moved and joined into one body. Block i was cut from block i + 1 at the abscissa
/// `cuts[i]`: each stratum's cut there moves with both blocks, and the band between its two moved copies joins them.
/// Each stratum's parts then become one piece, or several where they lie apart.
std::vector<MassPiece> JointShapeBlocks(const std::vector<MovedBlock>& blocks, const std::vector<double>& cuts);
