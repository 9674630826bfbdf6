#include "platform/calc/methods/reservoir.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/calc/slices/slice.h"
#include "platform/calc/slices/sliding_mass.h"
#include "platform/input/shapes/water_level.h"

namespace {

/// The elevation of a profile at x: the first where it steps; not set outside it.
double At(const Profile& profile, double x) {
    if (profile.empty() || x < profile.front().x || x > profile.back().x) {
        return kNotSet;
    }
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const CDPoint& a = profile[i - 1];
        const CDPoint& b = profile[i];
        if (x <= b.x) {
            return b.x - a.x > 0.0 ? a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) : a.y;
        }
    }
    return profile.back().y;
}

Profile Level(ValueRange range, double level) {
    return {{range.low, level}, {range.high, level}};
}

/// The steady line of a reservoir at `level`: the groundwater line, raised to the reservoir where that is higher.
Profile SteadyLine(ValueRange range, double level, const Profile& water) {
    return water.empty() ? Level(range, level) : RaiseTo(Level(range, level), water);
}

/// steady + ratio · (before − steady), exact at the union of the vertices of both lines.
Profile Between(const Profile& steady, const Profile& before, double ratio) {
    std::vector<double> xs;
    for (const Profile* line : {&steady, &before}) {
        for (const CDPoint& point : *line) {
            xs.push_back(point.x);
        }
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    Profile line;
    for (const double x : xs) {
        const double low = At(steady, x);
        const double high = At(before, x);
        if (AllSet(low, high)) {
            line.emplace_back(x, low + ratio * (high - low));
        }
    }
    return line;
}

/// The integrals over a slice of (top − bottom) and of the moment of that area about `pivot`, where top > bottom;
/// both lines are straight across the slice, `top` clipped to `ceiling`.
struct AreaMoment {
    double area = 0.0;
    double moment = 0.0;
};

AreaMoment Between(double width, std::array<double, 2> top, double ceiling, std::array<double, 2> bottom,
                   double pivot) {
    const auto lerp = [](const std::array<double, 2>& line, double u) { return line[0] + (line[1] - line[0]) * u; };
    const auto upper = [&](double u) { return std::min(lerp(top, u), ceiling); };
    const auto crossing = [](double a0, double a1, double level) {
        return (a0 - level) * (a1 - level) < 0.0 ? (level - a0) / (a1 - a0) : 0.0;
    };
    std::vector<double> cuts{0.0, 1.0, crossing(top[0], top[1], ceiling), crossing(bottom[0], bottom[1], ceiling)};
    // Where the clipped top meets the bottom along the unclipped top.
    const double dTop0 = top[0] - bottom[0];
    const double dTop1 = top[1] - bottom[1];
    cuts.push_back(crossing(dTop0, dTop1, 0.0));
    std::sort(cuts.begin(), cuts.end());

    AreaMoment sum;
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        const double u0 = cuts[i - 1];
        const double u1 = cuts[i];
        if (u1 - u0 <= 0.0) {
            continue;
        }
        // Within a piece both lines are straight, so Simpson's rule is exact for the area and the moment.
        const auto height = [&](double u) { return std::max(upper(u) - lerp(bottom, u), 0.0); };
        const auto moment = [&](double u) {
            const double b = lerp(bottom, u) - pivot;
            const double t = b + height(u);
            return (t * t - b * b) / 2;
        };
        const double um = (u0 + u1) / 2;
        const double scale = width * (u1 - u0) / 6;
        sum.area += scale * (height(u0) + 4 * height(um) + height(u1));
        sum.moment += scale * (moment(u0) + 4 * moment(um) + moment(u1));
    }
    return sum;
}

/// The horizontal thrust of still water of depth `depth` on a vertical face.
double Thrust(double unitWeight, double depth) {
    return depth > 0.0 ? unitWeight * depth * depth / 2 : 0.0;
}

/// Puts on a slice the push of the still water on one of its sides, a vertical face from `bottom` up to the reservoir
/// at `level`: `sign` is +1 where it pushes in the direction of sliding. The push acts at a third of the depth.
/// `sidesInPore`: the method's pore force U = u·b·cosα already holds the part of the pushes normal to the base, so it
/// is taken back there; U = u·l is the water on the base alone, and the push presses the slice as any force does.
void AddThrust(SliceBody& slice, double sign, double unitWeight, double level, double bottom, bool sidesInPore) {
    const double depth = level - bottom;
    if (!(depth > 0.0)) {
        return;
    }
    const double force = sign * Thrust(unitWeight, depth);
    const double arm = bottom + depth / 3 - slice.baseMiddle.y;
    for (SliceLoad* load : {&slice.normalLoad, &slice.seismicLoad}) {
        load->horizontal += force;
        load->moment += force * arm;
    }
    const double wetted = slice.Width() * slice.cosAlpha;
    if (sidesInPore && wetted > 0.0) {
        slice.porePressure -= force * slice.sinAlpha / wetted;
    }
}

}  // namespace

std::optional<Formula> ReservoirBaseFormula(ReservoirMethod method) {
    switch (method) {
        case ReservoirMethod::FelleniusStandard:
        case ReservoirMethod::FelleniusFilldam: return Formula::Fellenius;
        case ReservoirMethod::ReviseStandard:
        case ReservoirMethod::ReviseFilldam: return Formula::FelleniusRevise;
        case ReservoirMethod::ReviseUBStandard:
        case ReservoirMethod::ReviseUBFilldam: return Formula::FelleniusReviseUB;
        default: return std::nullopt;
    }
}

bool IsStandardWaterSurface(ReservoirMethod method) {
    using enum ReservoirMethod;
    return method == FelleniusStandard || method == ReviseStandard || method == ReviseUBStandard;
}

Profile ReservoirWaterLine(const ReservoirSetting& stage, const CShape& ground, const CSpWaterLevel* water) {
    const std::optional<ValueRange> range = ground.GetShapeRange();
    if (!range || !isvalids(stage.level)) {
        return {};
    }
    const Profile groundLine = CSpWaterLevel(ground.GetPoints()).GetProfile();
    const Profile groundwater = water ? water->GetProfile() : Profile{};
    const Profile steady = SteadyLine(*range, stage.level, groundwater);
    if (stage.direction != ReservoirStageDirection::Falling) {
        return steady;
    }
    Profile residual;
    if (!stage.residualLine.empty()) {
        residual = RaiseTo(steady, CSpWaterLevel(stage.residualLine).GetProfile());
    } else if (isvalids(stage.levelBefore) && stage.residualRatio > 0.0) {
        residual = Between(steady, SteadyLine(*range, stage.levelBefore, groundwater), stage.residualRatio);
    } else {
        return steady;
    }
    return RaiseTo(LowerTo(residual, groundLine), steady);
}

void ApplyReservoir(const ReservoirSetting& stage, double waterUnitWeight, std::span<const CSlice> slices,
                    SlidingMass& mass) {
    std::vector<SideLevels> tops;
    tops.reserve(slices.size());
    for (const CSlice& slice : slices) {
        tops.push_back(slice.GetTopY());
    }
    ApplyReservoir(stage, waterUnitWeight, tops, mass);
}

void ApplyReservoir(const ReservoirSetting& stage, double waterUnitWeight, std::span<const SideLevels> slices,
                    SlidingMass& mass) {
    const double level = stage.level;
    const bool standard = IsStandardWaterSurface(stage.method);
    for (std::size_t i = 0; i < mass.slices.size() && i < slices.size(); ++i) {
        SliceBody& body = mass.slices[i];
        const SideLevels ground = slices[i];
        const double width = body.Width();
        const std::array<double, 2> top{ground.left, ground.right};
        const std::array<double, 2> base{body.leftBaseY, body.rightBaseY};
        const double pivot = body.baseMiddle.y;
        if (standard) {
            // The part of the slice below the reservoir weighs γsat − γw, and its pore pressure is counted from the
            // reservoir surface up.
            const AreaMoment below = Between(width, top, level, base, pivot);
            const double chord = width * ((top[0] - base[0]) + (top[1] - base[1])) / 2;
            const double sag = std::max(body.area - chord, 0.0);
            const double sagBelow = sag * std::clamp(below.area / std::max(chord, 1e-12), 0.0, 1.0);
            body.weight -= waterUnitWeight * (below.area + sagBelow);
            body.weightMoment -= waterUnitWeight * below.moment;
            // Buoyancy is a force without inertia: the earthquake moves the saturated soil.
            body.weightWithoutInertia -= waterUnitWeight * (below.area + sagBelow);
            body.weightWithoutInertiaMoment -= waterUnitWeight * below.moment;
            const double effectiveBase = (base[0] + base[1]) / 2 - (width > 0.0 ? sag / width : 0.0);
            body.porePressure =
                std::max(body.porePressure - waterUnitWeight * std::max(level - effectiveBase, 0.0), 0.0);
        } else {
            // The ponded water rests on the slice, and still water does not shake with the soil under it.
            const AreaMoment ponded = Between(width, {level, level}, level, top, pivot);
            body.weight += waterUnitWeight * ponded.area;
            body.weightMoment += waterUnitWeight * ponded.moment;
            body.weightWithoutInertia += waterUnitWeight * ponded.area;
            body.weightWithoutInertiaMoment += waterUnitWeight * ponded.moment;
        }
    }
    if (standard || mass.slices.empty() || slices.size() < mass.slices.size()) {
        return;
    }
    // The still water pushes on both sides of every slice, from the base up to the reservoir: the water to the left
    // of a side pushes it to the right. On an arc the pushes between slices cancel in their moments about the centre,
    // and those at the ends of the mass balance the moment of the water's weight; on straight bases each slice takes
    // the pushes on its own sides along its base, as the method balances it.
    const double rightward = mass.risesToRight ? -1.0 : 1.0;  // +1 where pushing to the right is sliding
    const bool sidesInPore = ReservoirBaseFormula(stage.method) != Formula::Fellenius;
    for (SliceBody& body : mass.slices) {
        AddThrust(body, rightward, waterUnitWeight, level, body.leftBaseY, sidesInPore);
        AddThrust(body, -rightward, waterUnitWeight, level, body.rightBaseY, sidesInPore);
    }
}
