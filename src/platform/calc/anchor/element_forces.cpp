#include "platform/calc/anchor/element_forces.h"

#include <algorithm>
#include <cmath>

#include "platform/base/angle.h"
#include "platform/calc/slices/section_strips.h"
#include "platform/calc/slices/sliding_mass.h"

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
    if (settings.geotextile) {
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
void LayerStrength(const CAnchor& layer, const ElementOutcome& where, bool quake, const SectionStrips* strips,
                   sRESULTANCHOR& values) {
    const double length = layer.lengthFree;
    values.lei = length - where.distance;
    const CDPoint tip{layer.head.x + (where.crossing.x > layer.head.x ? length : -length), layer.head.y};
    const double fs = quake ? layer.pullOutFsSeismic : layer.pullOutFsNormal;
    const double a1 = layer.correctionOn != 0 ? layer.alpha1 : 1.0;
    const double a2 = layer.correctionOn != 0 ? layer.alpha2 : 1.0;
    if (strips && values.lei > 0.0 && AllSet(fs, a1, a2, layer.fillC, layer.fillPhi) && fs > 0.0) {
        const double weight = OverburdenWeight(*strips, std::min(where.crossing.x, tip.x),
                                               std::max(where.crossing.x, tip.x), layer.head.y);
        if (isvalids(weight)) {
            values.sigmaV = weight / values.lei;
            values.tp = 2 * (a1 * layer.fillC * values.lei + a2 * weight * std::tan(ToRadians(layer.fillPhi))) / fs;
        }
    }
    const double ta = layer.GetTA(quake ? 1 : 0);
    values.tAvail = AllSet(ta, values.tp) ? std::min(ta, values.tp) : kNotSet;
}

/// The pull and the pressed friction of an acting element, before nα; not set when an input is missing.
BaseReinforcement ForceOf(const ElementOutcome& where, const ElementSettings& settings, double force) {
    BaseReinforcement base{.slice = where.slice, .pull = kNotSet, .press = kNotSet};
    const double beta = where.values.beta;
    if (!AllSet(force, beta)) {
        return base;
    }
    const double b = ToRadians(beta);
    const bool pulls = settings.geotextile ? settings.effect != 1 : settings.effect != 1;
    const bool presses = settings.geotextile ? settings.effect == 1 || settings.effect == 2 : settings.effect != 0;
    if (settings.geotextile && settings.effect == 3) {
        base.pull = force;
        base.press = 0.0;
        return base;
    }
    base.pull = pulls ? force * std::cos(b) : 0.0;
    if (presses) {
        base.press = isvalids(where.tanPhi) ? force * std::sin(b) * where.tanPhi : kNotSet;
    } else {
        base.press = 0.0;
    }
    return base;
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
    // A base whose two ends lie on one side of the ray's line cannot meet it: that cheap test comes first.
    const auto side = [&](double x, double y) { return (x - head.x) * dy - (y - head.y) * dx; };
    const auto tryAt = [&](std::size_t i) {
        const SliceBody& slice = slices[i];
        if (slice.onCrack) {
            return false;
        }
        const double left = side(slice.leftX, slice.leftBaseY);
        const double right = side(slice.rightX, slice.rightBaseY);
        if ((left > 0.0 && right > 0.0) || (left < 0.0 && right < 0.0)) {
            return false;
        }
        const double t = CrossBase(slice, head, dx, dy);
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
        const double length = settings.geotextile ? element.lengthFree : element.GetL();
        const double freeLength = settings.geotextile ? length : element.lengthFree;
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
            where.tanPhi = settings.frictionFromSlip || settings.geotextile ? slice.tanPhi : element.tanPhi;
        }
        placed.push_back(where);
    }

    // The inclination that the setting asks for, over the acting elements.
    double common = kNotSet;
    const ElementOutcome* first = nullptr;
    const ElementOutcome* last = nullptr;
    double alphaSum = 0.0;
    int acting = 0;
    for (const ElementOutcome& where : placed) {
        if (where.IsActing()) {
            first = first ? first : &where;
            last = &where;
            alphaSum += where.values.alpha;
            ++acting;
        }
    }
    switch (settings.inclination) {
        case InclinationMode::PlottedAverage:
            if (acting > 1) {
                common = DipBetween(first->crossing, last->crossing, mass.risesToRight);
            }
            break;
        case InclinationMode::SimpleAverage: common = acting > 0 ? alphaSum / acting : kNotSet; break;
        case InclinationMode::Given:
            common = settings.givenAlpha;
            sound = sound && (acting == 0 || isvalids(common));
            break;
        case InclinationMode::EachTier: break;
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
        if (settings.geotextile) {
            where.values.beta = where.values.alpha;
            LayerStrength(element, where, quake, strips, where.values);
        } else {
            where.values.beta =
                AllSet(where.values.alpha, element.theta) ? where.values.alpha + element.theta : kNotSet;
            where.values.po = AnchorPo(element);
        }
        const BaseReinforcement base =
            ForceOf(where, settings, settings.geotextile ? where.values.tAvail : where.values.po);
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
            forces.push_back(ForceOf(where, settings, settings.geotextile ? where.values.tAvail : where.values.po));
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
        if (settings.geotextile && AllSet(effect.ph, effect.ps)) {
            where.values.tr = effect.ph + effect.ps;
        }
    }
    return outcome;
}
