#include "platform/input/shapes/slide_fitting.h"

#include <algorithm>

#include "platform/base/angle.h"

namespace {

StretchParam g_stretchParam;

/// A slip surface that is less deep than this (m) runs along the ground, not under it.
constexpr double kLeastDepth = 1e-6;

/// An end that is no deeper than this (m) was meant to lie on the ground. It is not drawn out by more than the second
/// length, which a flat end segment would need, but closed vertically.
constexpr double kNearMiss = 0.05;
constexpr double kMaxNearMissExtension = 0.5;

/// How far a point lies below the ground; 0 beside the section.
double DepthAt(const CDPoint& point, const CShape& ground) {
    const double y = ground.GetMinY(point.x);
    return isvalids(y) ? y - point.y : 0.0;
}

/// The ends of a segment and, in order between them, the points where it meets the ground or a side of the section.
std::vector<CDPoint> BreakPoints(const Segment& segment, const CShape& ground, ValueRange section) {
    std::vector<CDPoint> points = ground.GetCrossPointList(segment);
    for (const double side : {section.low, section.high}) {
        if (segment.GetRangeX().Contains(side)) {
            points.emplace_back(side, segment.GetY(side));
        }
    }
    std::erase_if(points, [&segment](const CDPoint& point) { return point == segment.from || point == segment.to; });
    std::ranges::sort(points, {}, [&segment](const CDPoint& point) { return Hypot(segment.from, point); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    points.insert(points.begin(), segment.from);
    points.push_back(segment.to);
    return points;
}

/// Gathers consecutive underground parts of a line into pieces.
class PieceCollector {
public:
    explicit PieceCollector(const CSlideLine& line) : m_line(line) {}

    void AddPart(int segment, const CDPoint& from, const CDPoint& to, double depth) {
        // Where the line only touches the ground, its segment goes on without a vertex.
        if (!m_piece.IsEmpty() && segment == m_lastSegment) {
            m_piece.RemoveAt(m_piece.GetSize() - 1);
        }
        m_piece.AddPart(m_line, segment, from, to);
        m_lastSegment = segment;
        m_depth = std::max(m_depth, depth);
    }

    /// A piece that only grazes the ground is dropped.
    void EndPiece() {
        if (m_depth > kOnLineDistance) {
            m_piece.SetName(m_line.GetName());
            m_pieces.push_back(std::move(m_piece));
        }
        m_piece = {};
        m_depth = 0.0;
    }

    std::vector<CSlideDrawObj> Take() {
        EndPiece();
        return std::move(m_pieces);
    }

private:
    const CSlideLine& m_line;
    std::vector<CSlideDrawObj> m_pieces;
    CSlideDrawObj m_piece;
    int m_lastSegment = 0;
    double m_depth = 0.0;
};

/// The stretches of a line that lie under the ground, in the line's order.
std::vector<CSlideDrawObj> UndergroundPieces(const CSlideLine& line, const CShape& ground, ValueRange section) {
    PieceCollector collector(line);
    for (int i = 0; i < line.GetSegmentCount(); ++i) {
        const Segment segment = line.GetSegment(i);
        const std::vector<CDPoint> breaks = BreakPoints(segment, ground, section);
        for (std::size_t k = 1; k < breaks.size(); ++k) {
            const double middle = (segment.FractionNear(breaks[k - 1]) + segment.FractionNear(breaks[k])) / 2;
            const double depth = DepthAt(segment.PointAt(middle), ground);
            if (depth > kLeastDepth) {
                collector.AddPart(i, breaks[k - 1], breaks[k], depth);
            } else {
                collector.EndPiece();
            }
        }
    }
    return collector.Take();
}

/// Extends the last point of a piece to the ground.
class EndExtender {
public:
    /// `outward` is +1 when the last point is the piece's right end and -1 when it is its left end.
    EndExtender(CSlideDrawObj& piece, const CShape& ground, const StretchEnd& rule, double outward)
        : m_piece(piece),
          m_ground(ground),
          m_rule(rule),
          m_outward(outward),
          m_strength(rule.strength.value_or(piece.GetStrengthType(LastSegment()))) {}

    /// False when the extension never meets the ground.
    bool Extend() {
        const bool hasAngle = isvalids(m_rule.angle);
        switch (m_rule.shape) {
            case StretchShape::OwnDirection:
                return m_piece.GetArcFromPointIndex(LastSegment()) ? FollowCircle() : GoStraightOn();
            case StretchShape::FromHorizontal: return hasAngle && TurnTo(m_rule.angle);
            case StretchShape::FromEndSegment: return hasAngle && TurnTo(EndInclination() + m_rule.angle);
            case StretchShape::None: break;
        }
        return false;
    }

private:
    int LastSegment() const { return m_piece.GetSegmentCount() - 1; }
    CDPoint End() const { return m_piece.GetPoints().back(); }

    /// Degrees by which the piece rises outward at its end.
    double EndInclination() const {
        const Segment last = m_piece.GetSegment(LastSegment());
        if (last.arc) {
            return ToDegrees(std::atan2(m_outward * (last.to.x - last.arc->centre.x), last.arc->centre.y - last.to.y));
        }
        return ToDegrees(std::atan2(last.to.y - last.from.y, m_outward * (last.to.x - last.from.x)));
    }

    std::optional<CDPoint> GroundPointAt(double inclination) const {
        return m_ground.GetCrossPoint(End(), m_outward > 0.0 ? inclination : 180.0 - inclination, 0.0);
    }

    /// An extension with the course and the strength of the end segment only makes that segment longer.
    void DropNeedlessVertex() {
        if (m_piece.GetStrengthType(LastSegment()) == m_strength) {
            m_piece.RemoveAt(m_piece.GetSize() - 1);
        }
    }

    bool TurnTo(double inclination) {
        const auto exit = GroundPointAt(std::clamp(inclination, -90.0, 90.0));
        if (exit) {
            m_piece.AddNewPoint(*exit, m_strength);
        }
        return exit.has_value();
    }

    bool GoStraightOn() {
        const auto exit = GroundPointAt(EndInclination());
        const double depth = DepthAt(End(), m_ground);
        if (depth <= kNearMiss + kRoundOff && (!exit || Hypot(End(), *exit) > kMaxNearMissExtension)) {
            return TurnTo(90.0);
        }
        if (exit) {
            DropNeedlessVertex();
            m_piece.AddNewPoint(*exit, m_strength);
        }
        return exit.has_value();
    }

    bool FollowCircle() {
        const CArc circle = *m_piece.GetArcFromPointIndex(LastSegment());
        const CDPoint side = circle.centre + CDPoint(m_outward * circle.radius, 0.0);
        if (End() != side) {
            const CArc rest = CArc::Between(circle.centre, circle.radius, End(), side);
            const std::vector<CDPoint> exits = m_ground.GetCrossPointList(Segment{End(), side, &rest});
            DropNeedlessVertex();
            m_piece.AddArcPoint(exits.empty() ? side : exits.front(), circle.centre, circle.radius, m_strength);
            if (!exits.empty()) {
                return true;
            }
        }
        return TurnTo(90.0);
    }

    CSlideDrawObj& m_piece;
    const CShape& m_ground;
    const StretchEnd& m_rule;
    double m_outward;
    StrengthType m_strength;
};

/// Brings the last point of a piece to the ground. Only an end of the whole line is extended: a piece that ends
/// underground anywhere else has run out of the section.
bool CloseEnd(CSlideDrawObj& piece, const CDPoint& lineEnd, const CShape& ground, const StretchEnd& rule,
              double outward) {
    const CDPoint end = piece.GetPoints().back();
    return ground.IsOnLine(end) || (end == lineEnd && EndExtender(piece, ground, rule, outward).Extend());
}

/// Brings both ends of a left-to-right piece of `line` to the ground.
bool CloseEnds(CSlideDrawObj& piece, const CSlideLine& line, const CShape& ground, const StretchEnd& leftRule,
               const StretchEnd& rightRule) {
    piece.Reverse();
    const bool leftClosed = CloseEnd(piece, line.GetPoints().front(), ground, leftRule, -1.0);
    piece.Reverse();
    return leftClosed && CloseEnd(piece, line.GetPoints().back(), ground, rightRule, 1.0);
}

/// Whether the head is the right end. Where the line's ends are level, as a half circle's are, the ground decides.
bool IsHeadOnRight(const CSlideLine& line, const std::vector<CSlideDrawObj>& pieces, const CShape& ground) {
    if (line.HasFixedDirection() || std::abs(line.Right().y - line.Left().y) > kRoundOff) {
        return line.IsRightUpper();
    }
    return ground.GetY(pieces.back().Right().x) > ground.GetY(pieces.front().Left().x);
}

std::vector<CSlideDrawObj> FitToGround(CSlideDrawObj line, const CShape& ground, const StretchParam& param) {
    const auto section = ground.GetShapeRange();
    if (!section || !std::ranges::all_of(line.GetPoints(), &CDPoint::IsValidPoint)) {
        return {};
    }
    line.LeftToRight();
    line.DelSamePoint();
    std::vector<CSlideDrawObj> pieces = UndergroundPieces(line, ground, *section);
    if (pieces.empty()) {
        return {};
    }

    const bool headOnRight = IsHeadOnRight(line, pieces, ground);
    if (headOnRight) {
        std::ranges::reverse(pieces);
    }
    const CSlideDrawObj* mainPiece = &MainPiece(pieces);
    std::vector<CSlideDrawObj> closed;
    for (CSlideDrawObj& piece : pieces) {
        if (CloseEnds(piece, line, ground, headOnRight ? param.toe : param.head,
                      headOnRight ? param.head : param.toe)) {
            closed.push_back(std::move(piece));
        } else if (&piece == mainPiece) {
            return {};
        }
    }
    return closed;
}

}  // namespace

CSpSlideFace LowerHalfCircle(const CDPoint& centre, double radius, StrengthType strength) {
    CSpSlideFace lowerHalf({{centre.x - radius, centre.y}});
    lowerHalf.AddArcPoint({centre.x + radius, centre.y}, centre, radius, strength);
    return lowerHalf;
}

const CSlideDrawObj& MainPiece(const std::vector<CSlideDrawObj>& pieces) {
    return *std::ranges::max_element(pieces, {}, [](const CSlideDrawObj& piece) {
        const CDPoint across = piece.Right() - piece.Left();
        return ArcProminence(across.x, across.y);
    });
}

std::vector<CSlideDrawObj> CSlideLine::CorrectSlideObj(const CShape& ground) const {
    return FitToGround(CSlideDrawObj(*this), ground, g_stretchParam);
}

std::optional<CSpSlideFace> CSpSlideFace::FromCircle(const CDPoint& centre, double radius, const CShape& ground,
                                                     StrengthType strength) {
    if (!(radius > 0.0)) {
        return std::nullopt;
    }
    const std::vector<CSlideDrawObj> pieces =
        FitToGround(LowerHalfCircle(centre, radius, strength).CreateDrawObj(), ground, StretchParam{});
    if (pieces.empty()) {
        return std::nullopt;
    }
    return MainPiece(pieces).TransSpSlide();
}

StretchParam CSpSlideFace::GetStretchParam() {
    return g_stretchParam;
}

void CSpSlideFace::SetStretchParam(const StretchParam& param) {
    g_stretchParam = param;
}
