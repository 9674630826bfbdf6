#include "platform/calc/slices/slicer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/base/angle.h"
#include "platform/calc/slices/section_water.h"
#include "platform/input/file/strata_check.h"
#include "platform/input/soils/stratum_prop.h"

namespace {

/// A slip surface has at least this many slices, and the breaks of the section add to them.
constexpr int kEvenSlices = 48;

/// The most that an arc turns within one slice.
constexpr double kMaxTurn = ToRadians(2.0);

/// Janbu's terms grow as 1 / cos α, so where an arc is steep a slice is divided until cos α changes by no more than
/// this share within it, but into no more than so many parts.
constexpr double kMaxCosineChange = 0.1;
constexpr double kMaxSteepParts = 8;

/// A base this near (m) to a stratum touches it. A straight base may have been drawn along the boundary, with its
/// vertices rounded to the centimetre; an arc only crosses it.
constexpr double kStraightContact = 0.0055;
constexpr double kArcContact = 0.0009;

/// A base with less cover than this (m) runs through the air or along the ground.
constexpr double kMinCover = 1e-6;

/// Cuts that are closer than this (m) are one cut.
constexpr double kMinWidth = 1e-7;

/// The elevation of a segment over x: on its arc, or on the straight line through its ends.
class BaseLine {
public:
    explicit BaseLine(const BaseSegment& segment)
        : m_circle(segment.circle ? &*segment.circle : nullptr),
          m_line(Linear::Through(segment.left.x, segment.left.y, segment.right.x, segment.right.y)) {}

    double Y(double x) const { return m_circle ? m_circle->LowerY(x) : m_line.At(x); }
    Point2D PointAt(double x) const { return {x, Y(x)}; }

private:
    const Circle* m_circle;
    Linear m_line;
};

/// The stretch of a segment within one strip.
class BaseStretch {
public:
    BaseStretch(const BaseSegment& segment, Point2D left, Point2D right)
        : m_segment(segment), m_left(left), m_right(right) {}

    /// Adds to `cuts` each x at which the line crosses the stretch.
    void CrossWith(const Linear& line, std::vector<double>& cuts) const {
        const double leftGap = line.At(m_left.x) - m_left.y;
        const double rightGap = line.At(m_right.x) - m_right.y;
        if (std::min(leftGap, rightGap) > -kRoundOff) {
            return;  // An arc only sags, away from a line that lies above both its ends.
        }
        if (m_segment.circle) {
            if (const auto meeting = MeetCircle(*m_segment.circle, line)) {
                Keep(meeting->low, cuts);
                Keep(meeting->high, cuts);
            }
        } else if (std::max(leftGap, rightGap) > kRoundOff) {
            Keep(m_left.x + (m_right.x - m_left.x) * leftGap / (leftGap - rightGap), cuts);
        }
    }

private:
    void Keep(double x, std::vector<double>& cuts) const {
        if (x > m_left.x && x < m_right.x) {
            cuts.push_back(x);
        }
    }

    const BaseSegment& m_segment;
    Point2D m_left;
    Point2D m_right;
};

using Sag = Slicer::Sag;
using BaseShape = Slicer::BaseShape;

/// `halfCurvature` is 1 / 2R of the segment's arc, and 0 for a straight segment.
BaseShape ShapeBase(const BaseSegment& segment, double halfCurvature, Point2D left, Point2D right) {
    const double width = right.x - left.x;
    const double rise = right.y - left.y;
    const double chord = std::sqrt(width * width + rise * rise);
    const double perChord = 1 / chord;
    BaseShape shape{.length = chord, .sinAlpha = rise * perChord, .cosAlpha = width * perChord};
    if (segment.circle) {
        // Series in the sine of half the turn, which is so small that they are exact.
        shape.arcRadius = segment.circle->radius;
        const double sine = chord * halfCurvature;
        const double square = sine * sine;
        shape.length = chord * (1 + square * (1.0 / 6 + square * (3.0 / 40)));
        shape.sag.depth = chord * sine * (1.0 / 4 + square / 16);
        shape.sag.area = chord * chord * sine * (1.0 / 6 + square * (1.0 / 20));
    }
    shape.middle = {(left.x + right.x) / 2 + shape.sag.depth * shape.sinAlpha,
                    (left.y + right.y) / 2 - shape.sag.depth * shape.cosAlpha};
    return shape;
}

/// The lines of the first bands of a strip at the middle of a slice's base, as the weight found them, so that the
/// strength need not find them again.
struct MiddleLevels {
    static constexpr std::size_t kKept = 8;
    std::array<double, kKept> top;
    std::array<double, kKept> bottom;
    std::size_t count = 0;  ///< Of the bands from the ground down whose two lines are kept.
};

/// What the bands above a base weigh.
struct Weight {
    double area = 0.0;
    double weight = 0.0;
    double moment = 0.0;  ///< Of the weight about the middle of the base.
};

/// Sums the area, the weight and its moment over the bands above the base; `groundMiddle` is the elevation of the
/// ground over the middle of the base. Empty when a unit weight is missing.
std::optional<Weight> Weigh(const Strip& strip, const Sag& sag, const SliceBody& slice, double groundMiddle,
                            MiddleLevels& levels) {
    const auto [middleX, middleY] = slice.baseMiddle;
    const double leftX = slice.leftX;
    const double rightX = slice.rightX;
    const double width = rightX - leftX;
    const auto meanSquare = [](double a, double b) { return (a * a + a * b + b * b) * (1.0 / 3); };
    Weight sum;
    levels.count = 0;
    for (std::size_t i = 0; i < strip.bands.size(); ++i) {
        const Band& band = strip.bands[i];
        // The ground covers the base, or the slice would not be.
        const double topMiddle = i == 0 ? groundMiddle : band.top.At(middleX);
        if (i > 0 && topMiddle < middleY + kMinCover) {
            break;
        }
        if (!isvalids(band.unitWeight)) {
            return std::nullopt;
        }
        const double bottomMiddle = band.bottom.At(middleX);
        if (i < MiddleLevels::kKept) {
            levels.top[i] = topMiddle;
            levels.bottom[i] = bottomMiddle;
            levels.count = i + 1;
        }
        const bool holdsBase = bottomMiddle < middleY;
        const double topLeft = band.top.At(leftX) - middleY;
        const double topRight = band.top.At(rightX) - middleY;
        const double bottomLeft = (holdsBase ? slice.leftBaseY : band.bottom.At(leftX)) - middleY;
        const double bottomRight = (holdsBase ? slice.rightBaseY : band.bottom.At(rightX)) - middleY;
        const double area = width * (topLeft + topRight - bottomLeft - bottomRight) / 2 + (holdsBase ? sag.area : 0.0);
        sum.area += area;
        sum.weight += band.unitWeight * area;
        sum.moment +=
            band.unitWeight * width * (meanSquare(topLeft, topRight) - meanSquare(bottomLeft, bottomRight)) / 2;
        if (holdsBase) {
            break;
        }
    }
    return sum;
}

/// The strength of a base of the given type in a band; values that are missing stay not set.
BaseStrength StrengthIn(const Band& band, BaseStrength strength, double elevation) {
    if (strength.type == StrengthType::Stratum || strength.type == StrengthType::StratumNoCohesion) {
        strength.tanPhi = band.tanPhi;
        strength.cohesion = band.cohesionVaries ? band.soil->GetStrengthAt(elevation).cohesion : band.cohesion;
    }
    if (strength.type == StrengthType::StratumNoCohesion) {
        strength.cohesion = 0.0;
    }
    return strength;
}

/// The elevations at x at which a base lies in a band or touches it. A crevice that rounded coordinates have left
/// between two bands belongs to both. Each end is found only when it is asked for, from the lines at x that the weight
/// found where it has them.
class Reach {
public:
    Reach(std::span<const Band> bands, double x, double contact, const MiddleLevels& levels)
        : m_bands(bands), m_x(x), m_contact(contact), m_levels(levels) {}

    double Low(std::size_t index) const {
        const Band& band = m_bands[index];
        const double low = band.gapBelow ? AcrossCrevice(band.bottom, m_bands[index + 1].top, -1.0)
                                         : (index < m_levels.count ? m_levels.bottom[index] : band.bottom.At(m_x));
        return low - m_contact * band.bottomSteepness;
    }
    double High(std::size_t index) const {
        const Band& band = m_bands[index];
        const double high = band.gapAbove ? AcrossCrevice(band.top, m_bands[index - 1].bottom, 1.0)
                                          : (index < m_levels.count ? m_levels.top[index] : band.top.At(m_x));
        return high + m_contact * band.topSteepness;
    }

private:
    double AcrossCrevice(const Linear& own, const Linear& facing, double side) const {
        const double gap = side * (facing.At(m_x) - own.At(m_x));
        const bool isCrevice =
            gap > kRoundOff && gap <= (kMisfitDistance + kSamePointDistance) * std::hypot(1.0, own.slope);
        return isCrevice ? facing.At(m_x) : own.At(m_x);
    }

    std::span<const Band> m_bands;
    double m_x;
    double m_contact;  ///< On a steep boundary the rounding of x counts too: it grows with the steepness.
    const MiddleLevels& m_levels;
};

/// Gives the slice the strength of its base. On the boundary between two strata the weaker one shears.
CalcFault SetStrength(const Strip& strip, const BaseStrength& given, const MiddleLevels& levels, SliceBody& slice) {
    const auto [x, y] = slice.baseMiddle;
    const double normal = slice.weight * slice.cosAlpha - slice.porePressure * slice.length;
    const double length = slice.length;
    const auto shearStrength = [normal, length](double cohesion, double tanPhi) {
        return cohesion * length + std::max(normal, 0.0) * tanPhi;
    };
    CalcFault fault = CalcFault::OutsideSection;
    double cohesion = slice.cohesion;
    double tanPhi = slice.tanPhi;
    const Reach reach(strip.bands, x, slice.IsOnArc() ? kArcContact : kStraightContact, levels);
    for (std::size_t i = 0; i < strip.bands.size(); ++i) {
        if (y < reach.Low(i)) {
            continue;
        }
        if (y > reach.High(i)) {
            break;
        }
        const BaseStrength strength = StrengthIn(strip.bands[i], given, y);
        if (!AllSet(strength.cohesion, strength.tanPhi)) {
            fault = fault == CalcFault::None ? fault : CalcFault::MissingStrength;
        } else if (fault != CalcFault::None ||
                   shearStrength(strength.cohesion, strength.tanPhi) < shearStrength(cohesion, tanPhi)) {
            cohesion = strength.cohesion;
            tanPhi = strength.tanPhi;
            fault = CalcFault::None;
        }
    }
    slice.cohesion = cohesion;
    slice.tanPhi = tanPhi;
    return fault;
}

/// The pore pressure on the base of a slice from `left` to `right`, whose arc sags below its chord by `sagArea` over
/// its width on average: γw times the head above the mean height of the base, taken from the section's field where it
/// has a value there and from the water line elsewhere (docs/formulas.md, "A field of pore pressure"). A dry strip
/// without a field costs a test.
double BasePorePressure(const SectionStrips& section, const Strip& strip, Point2D left, Point2D right, double sagArea) {
    if (!section.Field() && !strip.water) {
        return 0.0;
    }
    const double centreX = (left.x + right.x) / 2;
    const double chordY = (left.y + right.y) / 2;
    const double sagDepth = sagArea / (right.x - left.x);
    double head = section.Field() ? section.Field()->HeadAt({centreX, chordY - sagDepth}) : kNotSet;
    if (!isvalids(head)) {
        if (!strip.water) {
            return 0.0;
        }
        head = strip.water->At(centreX);
    }
    return section.WaterUnitWeight() * std::max(head - chordY + sagDepth, 0.0);
}

/// Adds the slice over a piece of a segment to a mass that slides to the left, unless the ground does not cover its
/// base.
CalcFault AddSlice(const SectionStrips& section, const BaseSegment& segment, const Slicer::Piece& piece,
                   SlidingMass& mass) {
    const Strip& strip = *piece.strip;
    const BaseShape& shape = piece.shape;
    const Point2D& left = piece.left;
    const Point2D& right = piece.right;
    const double groundMiddle = strip.Ground().At(shape.middle.x);
    if (groundMiddle < shape.middle.y + kMinCover) {
        return CalcFault::None;
    }
    // Made at once in its place, with what follows still to find.
    SliceBody& slice = mass.slices.emplace_back(left.x, right.x, left.y, right.y, shape.middle, shape.length,
                                                shape.sinAlpha, shape.cosAlpha, shape.arcRadius);
    const Sag& sag = shape.sag;
    MiddleLevels levels;
    const std::optional<Weight> weight = Weigh(strip, sag, slice, groundMiddle, levels);
    if (!weight) {
        return CalcFault::MissingUnitWeight;
    }
    slice.area = weight->area;
    slice.weight = weight->weight;
    slice.weightMoment = weight->moment;

    if (!segment.onCrack) {
        slice.porePressure = BasePorePressure(section, strip, left, right, sag.area);
    }
    slice.strip = static_cast<std::size_t>(&strip - section.All().data());
    slice.strengthType = segment.strength.type;
    slice.onCrack = segment.onCrack;
    return segment.onCrack ? CalcFault::None : SetStrength(strip, segment.strength, levels, slice);
}

/// The circle that spans the greatest width, all its arcs taken together.
std::optional<Circle> MainCircle(std::span<const BaseSegment> base) {
    std::optional<Circle> main;
    double widest = 0.0;
    for (const BaseSegment& candidate : base) {
        if (!candidate.circle) {
            continue;
        }
        double width = 0.0;
        for (const BaseSegment& segment : base) {
            if (segment.circle == candidate.circle) {
                width += segment.right.x - segment.left.x;
            }
        }
        if (width > widest) {
            widest = width;
            main = candidate.circle;
        }
    }
    return main;
}

}  // namespace

Slicer::Slicer(const SectionStrips& section) : m_section(section) {
    for (const Strip& strip : section.All()) {
        for (const Band& band : strip.bands) {
            m_everyBandWeighs = m_everyBandWeighs && isvalids(band.unitWeight);
            m_everyBandHasStrength =
                m_everyBandHasStrength && !band.cohesionVaries && AllSet(band.cohesion, band.tanPhi);
        }
    }
}

bool Slicer::RunsBelowStrata(const Circle& circle, ValueRange span, const BaseStrength& strength) const {
    const bool ofStrata = strength.type == StrengthType::Stratum || strength.type == StrengthType::StratumNoCohesion;
    if (!m_everyBandWeighs || !(ofStrata ? m_everyBandHasStrength : AllSet(strength.cohesion, strength.tanPhi))) {
        return false;
    }
    const auto& [centre, radius] = circle;
    if (!(span.low < centre.x && centre.x < span.high)) {
        return false;
    }
    const std::span<const Strip> strips = m_section.Over(centre.x, centre.x);
    if (strips.empty()) {
        return false;
    }
    // The slice that holds the lowest point turns by kMaxTurn at most, a little more for the rounding of its count,
    // so the middle of its base lies this near to the lowest point, and no higher than this above it.
    constexpr double kTurn = kMaxTurn * 1.25;
    const double reach = radius * std::sin(kTurn) + kMinWidth;
    const double highest = centre.y - radius * std::cos(kTurn);
    const Strip& strip = strips.front();
    const double left = std::max(strip.leftX, centre.x - reach);
    const double right = std::min(strip.rightX, centre.x + reach);
    // The least that Reach::Low gives a band anywhere over that stretch: each line is straight in the strip.
    const auto least = [left, right](const Linear& line) { return std::min(line.At(left), line.At(right)); };
    for (std::size_t i = 0; i < strip.bands.size(); ++i) {
        const Band& band = strip.bands[i];
        const double bottom =
            band.gapBelow ? std::min(least(band.bottom), least(strip.bands[i + 1].top)) : least(band.bottom);
        if (!(highest + kMinCover < bottom - kArcContact * band.bottomSteepness)) {
            return false;
        }
    }
    return true;
}

std::optional<ValueRange> MeetCircle(const Circle& circle, const Linear& line) {
    const double height = line.At(circle.centre.x) - circle.centre.y;
    const double secantSquared = 1 + line.slope * line.slope;
    const double discriminant = circle.radius * circle.radius * secantSquared - height * height;
    if (discriminant <= 0.0) {
        return std::nullopt;
    }
    const double middle = circle.centre.x - line.slope * height / secantSquared;
    const double half = std::sqrt(discriminant) / secantSquared;
    return ValueRange{middle - half, middle + half};
}

CalcFault Slicer::Divide(std::span<const BaseSegment> base, SlidingMass& mass) {
    mass.slices.clear();
    mass.slices.reserve(m_section.All().size() + base.size() + 2 * kEvenSlices);
    mass.risesToRight = true;
    mass.crackThrust = 0.0;
    mass.crackUplift = 0.0;
    mass.mainCircle = MainCircle(base);
    // An arc is divided into chords of its circle, with their ends and middles on it.
    mass.chordsOfMainCircle = mass.mainCircle && std::ranges::all_of(base, [&mass](const BaseSegment& segment) {
                                  return segment.onCrack || segment.circle == mass.mainCircle;
                              });
    for (const BaseSegment& segment : base) {
        PlaceEvenCuts(segment, (segment.right.x - segment.left.x) / (base.back().right.x - base.front().left.x));
        if (const CalcFault fault = DivideSegment(segment, mass); fault != CalcFault::None) {
            mass.slices.clear();
            return fault;
        }
    }
    return mass.slices.empty() ? CalcFault::OutsideSection : CalcFault::None;
}

/// Divides a straight segment into equal widths and an arc into equal angles, finer where it is steep. `share` is its
/// part of the whole width.
void Slicer::PlaceEvenCuts(const BaseSegment& segment, double share) {
    // The allowance keeps rounding from giving a mirrored section one slice more.
    const auto partsFor = [](double exact) { return static_cast<int>(std::ceil(exact - 1e-6)); };
    m_evenCuts.clear();
    if (!segment.circle) {
        const int parts = partsFor(kEvenSlices * share);
        for (int i = 1; i < parts; ++i) {
            m_evenCuts.push_back(segment.left.x + (segment.right.x - segment.left.x) * i / parts);
        }
        return;
    }

    const auto& [centre, radius] = *segment.circle;
    const auto sineAt = [&](double x) { return std::clamp((x - centre.x) / radius, -1.0, 1.0); };
    double sine = sineAt(segment.left.x);
    double cosine = std::sqrt(1 - sine * sine);
    const double start = std::asin(sine);
    const double turn = std::asin(sineAt(segment.right.x)) - start;
    const int parts = std::max(partsFor(std::max(kEvenSlices * share, turn / kMaxTurn)), 1);
    const double step = turn / parts;
    const double stepSine = std::sin(step);
    const double stepCosine = std::cos(step);
    for (int i = 0; i < parts; ++i) {
        if (i > 0) {
            m_evenCuts.push_back(centre.x + radius * sine);
        }
        const double nextCosine = cosine * stepCosine - sine * stepSine;
        if (const double allowed = kMaxCosineChange * std::min(cosine, nextCosine); step > allowed) {
            const int steepParts = partsFor(step / std::max(allowed, step / kMaxSteepParts));
            for (int k = 1; k < steepParts; ++k) {
                m_evenCuts.push_back(centre.x + radius * std::sin(start + step * i + step * k / steepParts));
            }
        }
        sine = sine * stepCosine + cosine * stepSine;
        cosine = nextCosine;
    }
}

/// The slices of a segment are found in three passes: where the cuts fall, strip by strip; the points of the base at
/// the cuts and the shapes of the bases between them, in a loop whose square roots and divisions do not wait for one
/// another; and what each slice weighs and bears.
CalcFault Slicer::DivideSegment(const BaseSegment& segment, SlidingMass& mass) {
    PlanPieces(segment);
    ShapePieces(segment);
    for (const Piece& piece : m_pieces) {
        if (const CalcFault fault = AddSlice(m_section, segment, piece, mass); fault != CalcFault::None) {
            return fault;
        }
    }
    return CalcFault::None;
}

/// The pieces of a segment in order, with the x of their sides. Only the points at the sides of the strips are found
/// here, since the crossings with the strata need them; the others are left not set.
void Slicer::PlanPieces(const BaseSegment& segment) {
    const BaseLine base(segment);
    m_pieces.clear();
    auto evenCut = m_evenCuts.cbegin();
    // Where one strip ends the next begins: the point of the base there is found once.
    Point2D previousEnd{kNotSet, kNotSet};
    for (const Strip& strip : m_section.Over(segment.left.x, segment.right.x)) {
        const double leftX = std::max(strip.leftX, segment.left.x);
        Point2D left = leftX == previousEnd.x ? previousEnd : base.PointAt(leftX);
        const Point2D end = base.PointAt(std::min(strip.rightX, segment.right.x));
        previousEnd = end;

        m_cuts.clear();
        const BaseStretch stretch(segment, left, end);
        for (const Band& band : strip.bands) {
            stretch.CrossWith(band.top, m_cuts);
            stretch.CrossWith(band.bottom, m_cuts);
        }
        const bool crossed = !m_cuts.empty();
        for (; evenCut != m_evenCuts.cend() && *evenCut < end.x; ++evenCut) {
            m_cuts.push_back(*evenCut);
        }
        m_cuts.push_back(end.x);
        if (crossed) {
            std::sort(m_cuts.begin(), m_cuts.end());
        }

        bool first = true;
        for (const double x : m_cuts) {
            if (x - left.x < kMinWidth) {
                continue;
            }
            const Point2D right = x == end.x ? end : Point2D{x, kNotSet};
            m_pieces.push_back({&strip, first ? left : Point2D{left.x, kNotSet}, right, {}});
            first = false;
            left = right;
        }
    }
}

/// The points of the base that the plan left not set, and the shape of each piece's base. The points come first, in a
/// loop of their own, so that their square roots do not wait for those of the chords.
void Slicer::ShapePieces(const BaseSegment& segment) {
    const BaseLine base(segment);
    for (Piece& piece : m_pieces) {
        if (!isvalids(piece.right.y)) {
            piece.right.y = base.Y(piece.right.x);
        }
    }
    const double halfCurvature = segment.circle ? 0.5 / segment.circle->radius : 0.0;
    double previousY = kNotSet;
    for (Piece& piece : m_pieces) {
        if (!isvalids(piece.left.y)) {
            piece.left.y = previousY;
        }
        previousY = piece.right.y;
        piece.shape = ShapeBase(segment, halfCurvature, piece.left, piece.right);
    }
}
