#include "platform/calc/quake/sliding_body.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/calc/slices/slice.h"
#include "platform/input/soils/stratum_prop.h"

double PolarMomentAbout(std::span<const Point2D> corners, const Point2D& about) {
    double sum = 0.0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point2D a{corners[i].x - about.x, corners[i].y - about.y};
        const Point2D& next = corners[(i + 1) % corners.size()];
        const Point2D b{next.x - about.x, next.y - about.y};
        const double cross = a.x * b.y - b.x * a.y;
        sum += cross * (a.x * a.x + a.x * b.x + b.x * b.x + a.y * a.y + a.y * b.y + b.y * b.y);
    }
    return std::abs(sum) / 12;
}

namespace {

/// ∫ r² dA about the centre of the circular segment between the chord from `a` to `b` and its arc: the sector's
/// R⁴θ/4 less the triangle of the chord and the centre.
double SegmentMomentAbout(const Point2D& a, const Point2D& b, const Point2D& centre, double radius) {
    const double half = a.GetDistance(b) / 2;
    if (!(half > 0.0) || !(radius >= half)) {
        return 0.0;
    }
    const double theta = 2 * std::asin(half / radius);
    const Point2D triangle[] = {centre, a, b};
    return std::max(radius * radius * radius * radius * theta / 4 - PolarMomentAbout(triangle, centre), 0.0);
}

}  // namespace

double WeightInertiaAbout(const CSlice& slice, const Point2D& centre) {
    const SliceBody& body = slice.GetBody();
    const std::vector<DEVY>& divisions = slice.GetDivisions();
    double inertia = 0.0;
    double lowestUnitWeight = 0.0;
    for (std::size_t k = 0; k + 1 < divisions.size(); ++k) {
        const DEVY& top = divisions[k];
        const DEVY& bottom = divisions[k + 1];
        if (!AllSet(top.leftY, top.rightY, bottom.leftY, bottom.rightY)) {
            continue;
        }
        const Point2D part[] = {{body.leftX, bottom.leftY},
                                {body.rightX, bottom.rightY},
                                {body.rightX, top.rightY},
                                {body.leftX, top.leftY}};
        inertia += top.unitWeight * PolarMomentAbout(part, centre);
        lowestUnitWeight = top.unitWeight;
    }
    if (body.IsOnArc()) {
        inertia += lowestUnitWeight * SegmentMomentAbout({body.leftX, body.leftBaseY}, {body.rightX, body.rightBaseY},
                                                         centre, body.arcRadius);
    }
    return inertia;
}

Point2D RotatedPoint(const Point2D& point, const Point2D& centre, double angle) {
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    const double dx = point.x - centre.x;
    const double dy = point.y - centre.y;
    return {centre.x + dx * cosine - dy * sine, centre.y + dx * sine + dy * cosine};
}

CShapeArray RotatedStrata(const CShapeArray& strata, const Point2D& centre, double angle) {
    CShapeArray rotated = strata;
    for (CSpStratum& stratum : rotated) {
        std::vector<CDPoint> points = stratum.GetPoints();
        for (CDPoint& point : points) {
            if (point.IsValidPoint()) {
                const Point2D moved = RotatedPoint({point.x, point.y}, centre, angle);
                point.x = moved.x;
                point.y = moved.y;
            }
        }
        stratum.SetPoints(std::move(points));
    }
    return rotated;
}

CShapeArray ResidualStrata(const CShapeArray& strata) {
    CShapeArray residual = strata;
    for (CSpStratum& stratum : residual) {
        if (const CStratumProp* soil = stratum.GetPropPtr()) {
            stratum.SetPropPtr(stratum.GetPropIndex(), std::make_shared<const CStratumProp>(soil->Residual()));
        }
    }
    return residual;
}

namespace {

/// The surface as points from left to right, its arcs followed at every degree.
std::vector<CDPoint> Traced(const CShape& surface) {
    std::vector<CDPoint> points;
    for (int i = 0; i < surface.GetSegmentCount(); ++i) {
        const Segment segment = surface.GetSegment(i);
        if (!segment.IsValid()) {
            continue;
        }
        if (points.empty()) {
            points.push_back(segment.from);
        }
        if (segment.arc) {
            const int steps =
                std::max(1, static_cast<int>(std::ceil(std::abs(segment.arc->endAngle - segment.arc->startAngle) * 180 /
                                                       3.141592653589793)));
            for (int k = 1; k < steps; ++k) {
                points.push_back(segment.PointAt(static_cast<double>(k) / steps));
            }
        }
        points.push_back(segment.to);
    }
    if (points.size() >= 2 && points.front().x > points.back().x) {
        std::reverse(points.begin(), points.end());
    }
    return points;
}

/// Each piece less a polygon.
std::vector<MassPiece> Without(const std::vector<MassPiece>& pieces, std::span<const CDPoint> clip) {
    std::vector<MassPiece> kept;
    for (const MassPiece& piece : pieces) {
        for (Ring& ring : Subtract(piece.ring, clip)) {
            kept.push_back({std::move(ring), piece.stratum});
        }
    }
    return kept;
}

/// Farther than any section reaches (m), and near enough for the integers of the polygon clipping.
constexpr double kFar = 1e6;

/// A box far beyond any section, on one side of an abscissa.
Ring BeyondX(double x, bool right) {
    const double far = right ? kFar : -kFar;
    return {{x, -kFar}, {far, -kFar}, {far, kFar}, {x, kFar}};
}

std::vector<MassPiece> PiecesOf(const CShapeArray& strata) {
    std::vector<MassPiece> pieces;
    for (int i = 0; i < strata.GetSize(); ++i) {
        std::vector<CDPoint> ring = strata.GetAt(i).GetValidPoints();
        if (ring.size() >= 3) {
            pieces.push_back({std::move(ring), i});
        }
    }
    return pieces;
}

}  // namespace

std::vector<MassPiece> MassAbove(const CShapeArray& strata, const CShape& slipSurface) {
    const std::vector<CDPoint> surface = Traced(slipSurface);
    if (surface.size() < 2) {
        return {};
    }
    // Below the surface: its points, closed far down.
    Ring below = surface;
    below.push_back({surface.back().x, -kFar});
    below.push_back({surface.front().x, -kFar});
    return PiecesBetween(Without(PiecesOf(strata), below), surface.front().x, surface.back().x);
}

std::vector<MassPiece> GroundBelow(const CShapeArray& strata, const CShape& slipSurface) {
    const std::vector<CDPoint> surface = Traced(slipSurface);
    if (surface.size() < 2) {
        return PiecesOf(strata);
    }
    Ring above = surface;
    above.push_back({surface.back().x, kFar});
    above.push_back({surface.front().x, kFar});
    return Without(PiecesOf(strata), above);
}

std::vector<MassPiece> PiecesBetween(const std::vector<MassPiece>& pieces, double left, double right) {
    return Without(Without(pieces, BeyondX(left, false)), BeyondX(right, true));
}

void RotatePieces(std::vector<MassPiece>& pieces, const Point2D& centre, double angle) {
    for (MassPiece& piece : pieces) {
        for (CDPoint& point : piece.ring) {
            const Point2D moved = RotatedPoint({point.x, point.y}, centre, angle);
            point = {moved.x, moved.y};
        }
    }
}

void ShiftPieces(std::vector<MassPiece>& pieces, double dx, double dy) {
    for (MassPiece& piece : pieces) {
        for (CDPoint& point : piece.ring) {
            point = {point.x + dx, point.y + dy};
        }
    }
}

CDPoint BlockMotion::operator()(const CDPoint& point) const {
    const Point2D turned = RotatedPoint({point.x, point.y}, centre, angle);
    return {turned.x + dx, turned.y + dy};
}

std::vector<MassPiece> MovedPieces(const MovedBlock& block) {
    std::vector<MassPiece> pieces = block.pieces;
    for (MassPiece& piece : pieces) {
        for (CDPoint& point : piece.ring) {
            point = block.motion(point);
        }
    }
    return pieces;
}

bool IsExistTisoDuplication(const std::vector<MassPiece>& pieces) {
    std::vector<int> strata;
    for (const MassPiece& piece : pieces) {
        strata.push_back(piece.stratum);
    }
    std::ranges::sort(strata);
    return std::ranges::adjacent_find(strata) != strata.end();
}

namespace {

/// Within this (m) of a cut a corner lies on it: the clipping rounds to 1e-8 m.
constexpr double kOnCut = 1e-6;

/// The edges of a stratum's pieces that stand on the vertical line at x.
std::vector<std::pair<CDPoint, CDPoint>> EdgesOnCut(const std::vector<MassPiece>& pieces, int stratum, double x) {
    std::vector<std::pair<CDPoint, CDPoint>> edges;
    for (const MassPiece& piece : pieces) {
        if (piece.stratum != stratum) {
            continue;
        }
        for (std::size_t i = 0; i < piece.ring.size(); ++i) {
            const CDPoint& a = piece.ring[i];
            const CDPoint& b = piece.ring[(i + 1) % piece.ring.size()];
            if (std::abs(a.x - x) < kOnCut && std::abs(b.x - x) < kOnCut && a.y != b.y) {
                edges.emplace_back(a, b);
            }
        }
    }
    return edges;
}

}  // namespace

std::vector<MassPiece> JointShapeBlocks(const std::vector<MovedBlock>& blocks, const std::vector<double>& cuts) {
    std::vector<int> strata;
    for (const MovedBlock& block : blocks) {
        for (const MassPiece& piece : block.pieces) {
            strata.push_back(piece.stratum);
        }
    }
    std::ranges::sort(strata);
    strata.erase(std::unique(strata.begin(), strata.end()), strata.end());

    std::vector<std::vector<MassPiece>> moved;
    for (const MovedBlock& block : blocks) {
        moved.push_back(MovedPieces(block));
    }
    std::vector<MassPiece> joined;
    for (const int stratum : strata) {
        std::vector<Ring> rings;
        for (const std::vector<MassPiece>& pieces : moved) {
            for (const MassPiece& piece : pieces) {
                if (piece.stratum == stratum) {
                    rings.push_back(piece.ring);
                }
            }
        }
        for (std::size_t i = 0; i < cuts.size() && i + 1 < blocks.size(); ++i) {
            const BlockMotion& left = blocks[i].motion;
            const BlockMotion& right = blocks[i + 1].motion;
            for (const auto& [a, b] : EdgesOnCut(blocks[i].pieces, stratum, cuts[i])) {
                // The band between the two copies of the cut, as two triangles: it stays whole where they cross.
                rings.push_back({left(a), left(b), right(b)});
                rings.push_back({left(a), right(b), right(a)});
            }
        }
        for (Ring& ring : Unite(rings)) {
            joined.push_back({std::move(ring), stratum});
        }
    }
    return joined;
}
