#include "platform/reinforcement/element_forces.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/base/angle.h"
#include "platform/calc/slices/section_strips.h"
#include "platform/calc/slices/sliding_mass.h"
#include "platform/input/model/over_load.h"

namespace {

/// Where the ray from `head` along the unit vector (dx, dy) crosses the base of a slice: the distance, or not set.
double CrossBase(const SliceBody& slice, const CDPoint& head, double dx, double dy) {
    const double ex = slice.rightX - slice.leftX;
    const double ey = slice.rightBaseY - slice.leftBaseY;
    const double denominator = dx * ey - dy * ex;
    if (std::abs(denominator) < 1e-12) {
        return kNotSet;
    }
    const double wx = slice.leftX - head.x;
    const double wy = slice.leftBaseY - head.y;
    const double t = (wx * ey - wy * ex) / denominator;  // along the ray
    const double u = (wx * dy - wy * dx) / denominator;  // along the base, 0 to 1
    return t >= 0.0 && u >= -1e-12 && u <= 1.0 + 1e-12 ? t : kNotSet;
}

/// Where the ray meets the base of a slice that bears: the distance, or not set. A base whose two ends lie on one
/// side of the ray's line cannot meet it: that cheap test comes first.
double TryBase(const SliceBody& slice, const CDPoint& head, double dx, double dy) {
    if (slice.onCrack) {
        return kNotSet;
    }
    const auto side = [&](double x, double y) { return (x - head.x) * dy - (y - head.y) * dx; };
    const double left = side(slice.leftX, slice.leftBaseY);
    const double right = side(slice.rightX, slice.rightBaseY);
    if ((left > 0.0 && right > 0.0) || (left < 0.0 && right < 0.0)) {
        return kNotSet;
    }
    return CrossBase(slice, head, dx, dy);
}

/// Whether the point lies above the base of the mass, between its ends.
bool WithinMass(const SlidingMass& mass, const CDPoint& point) {
    const auto slice = std::lower_bound(mass.slices.begin(), mass.slices.end(), point.x,
                                        [](const SliceBody& body, double x) { return body.rightX < x; });
    if (slice == mass.slices.end() || point.x < slice->leftX || !(slice->Width() > 0.0)) {
        return false;
    }
    const double t = (point.x - slice->leftX) / slice->Width();
    return point.y > slice->leftBaseY + t * (slice->rightBaseY - slice->leftBaseY);
}

double DipOf(const SliceBody& slice) {
    return ToDegrees(std::atan2(slice.sinAlpha, slice.cosAlpha));
}

/// The dip of the line between two crossings, positive where it falls in the direction of sliding.
double DipBetween(const CDPoint& a, const CDPoint& b, bool risesToRight) {
    const CDPoint& upper = (a.x > b.x) == risesToRight ? a : b;  // the one towards the head of the slide
    const CDPoint& lower = &upper == &a ? b : a;
    const double run = std::abs(a.x - b.x);
    if (run == 0.0 && a.y == b.y) {
        return kNotSet;
    }
    return ToDegrees(std::atan2(upper.y - lower.y, run));
}

/// The integral over x of max(0, min(top, ∞) − max(bottom, y)) across one band, exact for its linear lines.
double AreaAbove(const Linear& top, const Linear& bottom, double x1, double x2, double y) {
    std::vector<double> breaks{x1, x2};
    for (const Linear* line : {&top, &bottom}) {
        if (line->slope != 0.0) {
            const double x = line->originX + (y - line->value) / line->slope;
            if (x > x1 && x < x2) {
                breaks.push_back(x);
            }
        }
    }
    std::sort(breaks.begin(), breaks.end());
    const auto height = [&](double x) { return std::max(0.0, top.At(x) - std::max(bottom.At(x), y)); };
    double area = 0.0;
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        area += (height(breaks[i]) + height(breaks[i + 1])) / 2 * (breaks[i + 1] - breaks[i]);
    }
    return area;
}

struct Direction {
    double dx = 0.0;
    double dy = 0.0;
};

Direction DirectionOf(const CAnchor& element, const ElementSettings& settings, bool risesToRight) {
    const double toHead = risesToRight ? 1.0 : -1.0;
    if (settings.layers) {
        return {toHead, 0.0};
    }
    if (!isvalids(element.theta)) {
        return {};
    }
    const double theta = ToRadians(element.theta);
    return {toHead * std::cos(theta), -std::sin(theta)};
}

double AnchorPo(const CAnchor& anchor) {
    const double td = anchor.GetTd();
    if (!AllSet(td, anchor.a) || !(anchor.a > 0.0)) {
        return kNotSet;
    }
    return anchor.IsAlphaH() ? td * std::cos(ToRadians(anchor.alphaH)) / anchor.a : td / anchor.a;
}

/// Tavail of a layer under the condition, with Lei, σv and Tp.
void LayerStrength(const CAnchor& layer, const ElementOutcome& where, const ElementSettings& settings, bool quake,
                   const SectionStrips* strips, sRESULTANCHOR& values) {
    const double length = layer.lengthFree;
    values.lei = length - where.distance;
    const CDPoint tip{layer.head.x + (where.crossing.x > layer.head.x ? length : -length), layer.head.y};
    const double fs = quake ? layer.pullOutFsSeismic : layer.pullOutFsNormal;
    const double a1 = layer.correctionOn != 0 ? layer.alpha1 : 1.0;
    const double a2 = layer.correctionOn != 0 ? layer.alpha2 : 1.0;
    if (strips && values.lei > 0.0 && AllSet(fs, a1, a2, layer.fillC, layer.fillPhi) && fs > 0.0) {
        const double x1 = std::min(where.crossing.x, tip.x);
        const double x2 = std::max(where.crossing.x, tip.x);
        const double soil = OverburdenWeight(*strips, x1, x2, layer.head.y);
        const double loads = SurchargeWeight(settings.surcharges, x1, x2, quake, true);
        const double weight = AllSet(soil, loads) ? soil + loads : kNotSet;
        if (isvalids(weight) && std::isfinite(weight)) {
            values.sigmaV = weight / values.lei;
            values.tp = 2 * (a1 * layer.fillC * values.lei + a2 * weight * std::tan(ToRadians(layer.fillPhi))) / fs;
        }
    }
    const double ta = layer.GetTA(quake ? 1 : 0);
    values.tAvail = AllSet(ta, values.tp) ? std::min(ta, values.tp) : kNotSet;
}

/// Which terms the restraint effect counts: the pull of the element (Ph, or Tr's cosθ part) and its pressed friction
/// (Ps, or Tr's sinθ·tanφ part). A layer's code 3 "引張強さ" pulls with its whole force.
struct EffectTerms {
    bool pulls = true;
    bool presses = true;
    bool wholeForce = false;
};

EffectTerms TermsOf(const ElementSettings& settings) {
    if (settings.layers) {
        return {.pulls = settings.effect != 1,
                .presses = settings.effect == 1 || settings.effect == 2,
                .wholeForce = settings.effect == 3};
    }
    return {.pulls = settings.effect != 1, .presses = settings.effect != 0};
}

/// The pull P·cosβ and the pressed friction P·sinβ·tanφ of an element of force P on a slice, before nα, as far as the
/// terms count them; the friction is not set when it counts and tanφ is not.
BaseReinforcement TermsOnBase(const EffectTerms& terms, std::size_t slice, double force, double cosBeta, double sinBeta,
                              double tanPhi) {
    if (terms.wholeForce) {
        return {.slice = slice, .pull = force, .press = 0.0};
    }
    return {.slice = slice,
            .pull = terms.pulls ? force * cosBeta : 0.0,
            .press = !terms.presses     ? 0.0
                     : isvalids(tanPhi) ? force * sinBeta * tanPhi
                                        : kNotSet};
}

/// The pull and the pressed friction of an acting element, before nα; not set when an input is missing.
BaseReinforcement ForceOf(const ElementOutcome& where, const ElementSettings& settings, double force) {
    const double beta = where.values.beta;
    if (!AllSet(force, beta)) {
        return {.slice = where.slice, .pull = kNotSet, .press = kNotSet};
    }
    const double b = ToRadians(beta);
    return TermsOnBase(TermsOf(settings), where.slice, force, std::cos(b), std::sin(b), where.tanPhi);
}

/// The α that the inclination setting gives every acting element, from the first and last crossing and the sum of
/// their own α (the dips of the crossed bases); not set where each keeps its own, or none acts.
double CommonInclination(const ElementSettings& settings, std::size_t acting, const CDPoint& first, const CDPoint& last,
                         double alphaSum, bool risesToRight) {
    switch (settings.inclination) {
        case InclinationMode::PlottedAverage: return acting > 1 ? DipBetween(first, last, risesToRight) : kNotSet;
        case InclinationMode::SimpleAverage: return acting > 0 ? alphaSum / static_cast<double>(acting) : kNotSet;
        case InclinationMode::Given: return settings.givenAlpha;
        case InclinationMode::EachTier: break;
    }
    return kNotSet;
}

}  // namespace

ElementOutcome LocateElement(const SlidingMass& mass, const CDPoint& head, double dx, double dy, double length,
                             double freeLength, double innerRadius) {
    ElementOutcome outcome;
    if (!head.IsValidPoint() || (dx == 0.0 && dy == 0.0)) {
        return outcome;
    }
    const bool knownLength = isvalids(length) && length > 0.0;
    if (knownLength && isvalids(innerRadius) && mass.mainCircle) {
        // The distance from the centre is convex along the element, so its greatest value is at an end.
        const Point2D& centre = mass.mainCircle->centre;
        const CDPoint tip{head.x + length * dx, head.y + length * dy};
        const auto inside = [&](const CDPoint& p) {
            return (p.x - centre.x) * (p.x - centre.x) + (p.y - centre.y) * (p.y - centre.y) <
                   innerRadius * innerRadius;
        };
        if (inside(head) && inside(tip)) {
            outcome.state = WithinMass(mass, tip) && WithinMass(mass, {head.x + 1e-6 * dx, head.y + 1e-6 * dy})
                                ? AnchorState::WithinMass
                                : AnchorState::Outside;
            return outcome;
        }
    }
    // The slices lie from left to right, so along a ray that is not vertical the first base that it crosses, in the
    // order of x from the head, is the nearest. Only slices within its horizontal reach are tried.
    const std::vector<SliceBody>& slices = mass.slices;
    const double reach = isvalids(length) && length > 0.0 ? length : HUGE_VAL;
    const double farX = head.x + reach * dx;
    double nearest = kNotSet;
    const auto firstRight = std::lower_bound(slices.begin(), slices.end(), head.x,
                                             [](const SliceBody& slice, double x) { return slice.rightX < x; });
    const auto tryAt = [&](std::size_t i) {
        const double t = TryBase(slices[i], head, dx, dy);
        if (isvalids(t)) {
            nearest = t;
            outcome.slice = i;
            return true;
        }
        return false;
    };
    if (dx >= 0.0) {
        for (auto it = firstRight; it != slices.end() && (it == firstRight || it->leftX <= farX + 1e-9); ++it) {
            if (tryAt(static_cast<std::size_t>(it - slices.begin())) || dx == 0.0) {
                break;
            }
        }
    } else if (!slices.empty()) {
        for (auto it = firstRight == slices.end() ? slices.end() - 1 : firstRight;; --it) {
            if (it->rightX < farX - 1e-9 && it != firstRight) {
                break;
            }
            if (tryAt(static_cast<std::size_t>(it - slices.begin())) || it == slices.begin()) {
                break;
            }
        }
    }
    if (!isvalids(length) || !(length > 0.0)) {
        outcome.distance = nearest;  // a crossing of unknown reach: the caller cannot count the element
        return outcome;
    }
    if (isvalids(nearest) && nearest <= length) {
        outcome.distance = nearest;
        outcome.crossing = {head.x + nearest * dx, head.y + nearest * dy};
        outcome.state = isvalids(freeLength) && nearest > freeLength ? AnchorState::InBody : AnchorState::Effective;
        return outcome;
    }
    const CDPoint tip{head.x + length * dx, head.y + length * dy};
    outcome.state = WithinMass(mass, tip) && WithinMass(mass, {head.x + 1e-6 * dx, head.y + 1e-6 * dy})
                        ? AnchorState::WithinMass
                        : AnchorState::Outside;
    return outcome;
}

double OverburdenWeight(const SectionStrips& strips, double x1, double x2, double y) {
    double weight = 0.0;
    for (const Strip& strip : strips.Over(x1, x2)) {
        const double left = std::max(x1, strip.leftX);
        const double right = std::min(x2, strip.rightX);
        if (!(right > left)) {
            continue;
        }
        for (const Band& band : strip.bands) {
            const double area = AreaAbove(band.top, band.bottom, left, right, y);
            if (area <= 0.0) {
                continue;
            }
            if (!isvalids(band.unitWeight)) {
                return kNotSet;
            }
            weight += area * (band.belowWater ? band.unitWeight - strips.WaterUnitWeight() : band.unitWeight);
        }
    }
    return weight;
}

double SurchargeWeight(std::span<const CSpOverLoad* const> loads, double x1, double x2, bool quake, bool withRightEnd) {
    // A single force counts on left <= x < right; the next number above x2 takes in one that stands at x2.
    const double singleRight = withRightEnd ? std::nextafter(x2, HUGE_VAL) : x2;
    double down = 0.0;
    for (const CSpOverLoad* load : loads) {
        if (!(quake ? load->actsInSeismic : load->actsInNormal)) {
            continue;
        }
        const std::optional<LoadForce> force = load->GetForce(x1, load->IsBunpu() ? x2 : singleRight);
        if (!force) {
            continue;
        }
        if (!isvalids(force->down) || !std::isfinite(force->down)) {
            return kNotSet;
        }
        down += force->down;
    }
    return down;
}

std::vector<ElementOutcome> PlaceElements(std::span<const CAnchor> elements, const ElementSettings& settings,
                                          const SlidingMass& mass, bool quake, const SectionStrips* strips,
                                          bool& sound) {
    std::vector<ElementOutcome> placed;
    placed.reserve(elements.size());
    sound = true;
    // On a mass whose every base is a chord of its main circle, the bases lie between R − s and R from the centre,
    // with s the greatest sagitta of a chord.
    double innerRadius = kNotSet;
    if (mass.mainCircle && mass.mainCircle->radius > 0.0) {
        const double radius = mass.mainCircle->radius;
        double sagitta = 0.0;
        bool onArc = true;
        for (const SliceBody& slice : mass.slices) {
            if (slice.onCrack) {
                continue;
            }
            if (slice.arcRadius != radius) {
                onArc = false;
                break;
            }
            sagitta = std::max(sagitta, slice.length * slice.length / (8 * radius));
        }
        innerRadius = onArc ? (radius - sagitta) * (1 - 1e-9) : kNotSet;
    }
    for (const CAnchor& element : elements) {
        if (!element.IsInUse()) {
            placed.emplace_back();
            continue;
        }
        const Direction direction = DirectionOf(element, settings, mass.risesToRight);
        const double length = settings.layers ? element.lengthFree : element.GetL();
        const double freeLength = settings.layers ? length : element.lengthFree;
        ElementOutcome where =
            LocateElement(mass, element.head, direction.dx, direction.dy, length, freeLength, innerRadius);
        if (isvalids(where.distance) && !isvalids(where.crossing.x)) {
            sound = false;  // it may reach the slip surface, but its length is not known
        }
        if (direction.dx == 0.0 && direction.dy == 0.0) {
            sound = false;
        }
        if (where.IsActing()) {
            const SliceBody& slice = mass.slices[where.slice];
            where.values.alpha = DipOf(slice);
            where.tanPhi = settings.frictionFromSlip || settings.layers ? slice.tanPhi : element.tanPhi;
        }
        placed.push_back(where);
    }

    // The inclination that the setting asks for, over the acting elements.
    const ElementOutcome* first = nullptr;
    const ElementOutcome* last = nullptr;
    double alphaSum = 0.0;
    std::size_t acting = 0;
    for (const ElementOutcome& where : placed) {
        if (where.IsActing()) {
            first = first ? first : &where;
            last = &where;
            alphaSum += where.values.alpha;
            ++acting;
        }
    }
    const double common = CommonInclination(settings, acting, first ? first->crossing : CDPoint(),
                                            last ? last->crossing : CDPoint(), alphaSum, mass.risesToRight);
    if (settings.inclination == InclinationMode::Given) {
        sound = sound && (acting == 0 || isvalids(common));
    }

    for (std::size_t i = 0; i < placed.size(); ++i) {
        ElementOutcome& where = placed[i];
        if (!where.IsActing()) {
            continue;
        }
        const CAnchor& element = elements[i];
        if (isvalids(common)) {
            where.values.alpha = common;
        } else if (settings.inclination == InclinationMode::Given) {
            where.values.alpha = kNotSet;
        }
        if (settings.layers) {
            where.values.beta = where.values.alpha;
            LayerStrength(element, where, settings, quake, strips, where.values);
        } else {
            where.values.beta =
                AllSet(where.values.alpha, element.theta) ? where.values.alpha + element.theta : kNotSet;
            where.values.po = AnchorPo(element);
        }
        const BaseReinforcement base =
            ForceOf(where, settings, settings.layers ? where.values.tAvail : where.values.po);
        sound = sound && AllSet(base.pull, base.press);
    }
    return placed;
}

MassReinforcement ReinforceMass(std::span<const CAnchor> elements, const ElementSettings& settings,
                                const SlidingMass& mass, const CCalcBase& method, bool quake, double plannedFs,
                                PrForm prForm, const SectionStrips* strips) {
    MassReinforcement outcome;
    bool sound = true;
    outcome.elements = PlaceElements(elements, settings, mass, quake, strips, sound);
    if (!sound) {
        return outcome;
    }
    std::vector<BaseReinforcement> forces;
    forces.reserve(outcome.elements.size());
    for (const ElementOutcome& where : outcome.elements) {
        if (where.IsActing()) {
            forces.push_back(ForceOf(where, settings, settings.layers ? where.values.tAvail : where.values.po));
        }
    }
    outcome.solution = method.SolveReinforced(forces, settings.form, plannedFs, prForm);

    std::size_t next = 0;
    for (ElementOutcome& where : outcome.elements) {
        if (!where.IsActing()) {
            continue;
        }
        const BaseEffect effect = method.EffectOf(forces[next++], outcome.solution.fs);
        where.values.ph = effect.ph;
        where.values.ps = effect.ps;
        where.values.nAlpha = effect.nAlpha;
        if (settings.layers && AllSet(effect.ph, effect.ps)) {
            where.values.tr = effect.ph + effect.ps;
        }
    }
    return outcome;
}

AnchorsOnCircles::AnchorsOnCircles(std::span<const CAnchor> elements, const ElementSettings& settings)
    : m_settings(settings) {
    m_usable = !settings.layers && (settings.inclination != InclinationMode::Given || isvalids(settings.givenAlpha));
    for (const CAnchor& element : elements) {
        if (!m_usable) {
            break;
        }
        if (!element.IsInUse()) {
            continue;
        }
        Prepared anchor{.head = element.head,
                        .theta = element.theta,
                        .length = element.GetL(),
                        .po = AnchorPo(element),
                        .tanPhi = element.tanPhi};
        const bool needsTanPhi = settings.effect != 0 && !settings.frictionFromSlip;
        m_usable = element.head.IsValidPoint() && isvalids(element.theta) && isvalids(anchor.length) &&
                   anchor.length > 0.0 && isvalids(anchor.po) && (!needsTanPhi || isvalids(anchor.tanPhi));
        const double theta = ToRadians(element.theta);
        anchor.cosTheta = std::cos(theta);  // as DirectionOf finds them
        anchor.sinTheta = std::sin(theta);
        m_usable = m_usable && !(anchor.cosTheta == 0.0 && anchor.sinTheta == 0.0);
        m_anchors.push_back(anchor);
    }
}

std::optional<ReinforcedSolution> AnchorsOnCircles::Solve(const SlidingMass& mass, const CCalcBase& method,
                                                          double plannedFs, PrForm prForm) const {
    // The search calls this for every circle on its threads: each thread keeps its list.
    thread_local std::vector<BaseReinforcement> forces;
    switch (Place(mass, forces)) {
        case AnchorPlacement::NotOnCircle: return std::nullopt;
        case AnchorPlacement::Unsound: return ReinforcedSolution{};
        case AnchorPlacement::Placed: break;
    }
    return method.SolveReinforced(forces, m_settings.form, plannedFs, prForm);
}

AnchorPlacement AnchorsOnCircles::Place(const SlidingMass& mass, std::vector<BaseReinforcement>& forces) const {
    // Every base must be a chord of the main circle: then a ray meets a base only where its line meets the circle over
    // that base, the segment between a chord and its arc being convex.
    if (!m_usable || !mass.chordsOfMainCircle || !mass.mainCircle || !(mass.mainCircle->radius > 0.0)) {
        return AnchorPlacement::NotOnCircle;
    }
    const Circle& circle = *mass.mainCircle;
    const double r2 = circle.radius * circle.radius;
    // The longest chord: no base that an anchor can meet is wider, the wall of a crack being none.
    double longest = 0.0;
    for (const SliceBody& slice : mass.slices) {
        longest = std::max(longest, slice.onCrack ? 0.0 : slice.length);
    }
    const std::vector<SliceBody>& slices = mass.slices;
    if (slices.empty()) {
        return AnchorPlacement::NotOnCircle;
    }
    const double toHead = mass.risesToRight ? 1.0 : -1.0;
    // The bases lie between R − s and R from the centre, s the greatest sagitta: an anchor whose two ends lie within
    // R − s meets none, the distance from the centre being convex along it.
    const double inner = (circle.radius - longest * longest / (8 * circle.radius)) * (1 - 1e-9);
    const double inner2 = inner > 0.0 ? inner * inner : 0.0;
    // The first slice whose right end is not left of x, as std::lower_bound finds it: the slices of a circle are
    // nearly even, so a guess in proportion and a short walk find it.
    const double leftEnd = slices.front().leftX;
    const double span = slices.back().rightX - leftEnd;
    const std::size_t n = slices.size();
    const double perWidth = span > 0.0 ? static_cast<double>(n) / span : 0.0;
    const auto sliceAt = [&](double x) {
        const double guess = (x - leftEnd) * perWidth;
        std::size_t i = guess > 0.0 ? std::min(n - 1, static_cast<std::size_t>(guess)) : 0;
        while (i > 0 && slices[i - 1].rightX >= x) {
            --i;
        }
        while (i < n && slices[i].rightX < x) {
            ++i;
        }
        return i;
    };

    // The search calls this for every circle on its threads: each thread keeps its list of acting anchors.
    struct Acting {
        std::size_t slice;
        CDPoint crossing;
        const Prepared* anchor;
    };
    thread_local std::vector<Acting> acting;
    acting.clear();
    forces.clear();
    for (const Prepared& anchor : m_anchors) {
        const double dx = toHead * anchor.cosTheta;
        const double dy = -anchor.sinTheta;
        const CDPoint& head = anchor.head;
        std::size_t slice = 0;
        double nearest = kNotSet;
        if (dx == 0.0) {
            const ElementOutcome where = LocateElement(mass, head, dx, dy, anchor.length, kNotSet);
            if (!where.IsActing()) {
                continue;
            }
            slice = where.slice;
            nearest = where.distance;
        } else {
            const double fx = head.x - circle.centre.x;
            const double fy = head.y - circle.centre.y;
            const double tx = fx + anchor.length * dx;
            const double ty = fy + anchor.length * dy;
            if (fx * fx + fy * fy < inner2 && tx * tx + ty * ty < inner2) {
                continue;
            }
            const double b = fx * dx + fy * dy;
            const double disc = b * b - (fx * fx + fy * fy - r2);
            if (disc < -1e-9 * r2) {
                continue;  // its line passes by the circle, and so by every chord
            }
            const double root = std::sqrt(std::max(disc, 0.0));
            // The slices that LocateElement would try: from the one at the head (the first whose right end is not
            // left of it), towards the tip, within its reach.
            const double farX = head.x + anchor.length * dx;
            const auto isFirst = [&](std::size_t i) {
                return slices[i].rightX >= head.x && (i == 0 || slices[i - 1].rightX < head.x);
            };
            const auto tried = [&](std::size_t i) {
                if (dx > 0.0) {
                    return slices[i].rightX >= head.x && (isFirst(i) || slices[i].leftX <= farX + 1e-9);
                }
                const bool fromStart = i == 0 || slices[i - 1].rightX < head.x;
                return fromStart && (isFirst(i) || slices[i].rightX >= farX - 1e-9);
            };
            // A base that it may meet lies over that reach, and the circle's point over the base.
            const double low = std::min(head.x, farX) - longest - 1e-9;
            const double high = std::max(head.x, farX) + longest + 1e-9;
            // It tries them in that order and takes the first base met; here only those around the circle's points.
            bool found = false;
            for (const double t : {-b - root, -b + root}) {
                const double x = head.x + t * dx;
                if (!(x >= low && x <= high)) {
                    continue;
                }
                const std::size_t at = sliceAt(x);
                // A neighbour's base can be met only where the point lies at its end, or where rounding leaves the
                // point uncertain: near a tangent.
                const bool uncertain = disc < 1e-4 * r2 || at >= n;
                const double margin = 1e-6 * (1.0 + std::abs(x));
                const bool nearLeft = uncertain || x - slices[at].leftX < margin;
                const bool nearRight = uncertain || slices[at].rightX - x < margin;
                const std::size_t last = std::min(n - 1, nearRight ? at + 1 : at);
                for (std::size_t k = at > 0 && nearLeft ? at - 1 : at; k <= last; ++k) {
                    if (!tried(k) || (found && (dx > 0.0 ? k >= slice : k <= slice))) {
                        continue;
                    }
                    const double distance = TryBase(slices[k], head, dx, dy);
                    if (isvalids(distance)) {
                        found = true;
                        slice = k;
                        nearest = distance;
                    }
                }
            }
            if (!found || !(nearest <= anchor.length)) {
                continue;
            }
        }
        acting.push_back({slice, {head.x + nearest * dx, head.y + nearest * dy}, &anchor});
    }

    // The inclination that the setting asks for, over the acting anchors.
    double alphaSum = 0.0;
    if (m_settings.inclination == InclinationMode::SimpleAverage) {
        for (const Acting& where : acting) {
            alphaSum += DipOf(slices[where.slice]);
        }
    }
    const double common =
        CommonInclination(m_settings, acting.size(), acting.empty() ? CDPoint() : acting.front().crossing,
                          acting.empty() ? CDPoint() : acting.back().crossing, alphaSum, mass.risesToRight);

    const EffectTerms terms = TermsOf(m_settings);
    for (const Acting& where : acting) {
        const SliceBody& slice = slices[where.slice];
        const Prepared& anchor = *where.anchor;
        double cosBeta = 0.0;
        double sinBeta = 0.0;
        if (isvalids(common)) {
            const double beta = ToRadians(common + anchor.theta);
            cosBeta = std::cos(beta);
            sinBeta = std::sin(beta);
        } else {
            // β = α + θ, with α the dip of the base: the sum of the two angles.
            const double norm = std::sqrt(slice.cosAlpha * slice.cosAlpha + slice.sinAlpha * slice.sinAlpha);
            const double cosAlpha = slice.cosAlpha / norm;
            const double sinAlpha = slice.sinAlpha / norm;
            cosBeta = cosAlpha * anchor.cosTheta - sinAlpha * anchor.sinTheta;
            sinBeta = sinAlpha * anchor.cosTheta + cosAlpha * anchor.sinTheta;
        }
        const double tanPhi = m_settings.frictionFromSlip ? slice.tanPhi : anchor.tanPhi;
        const BaseReinforcement force = TermsOnBase(terms, where.slice, anchor.po, cosBeta, sinBeta, tanPhi);
        if (!isvalids(force.press)) {
            return AnchorPlacement::Unsound;
        }
        forces.push_back(force);
    }
    return AnchorPlacement::Placed;
}
