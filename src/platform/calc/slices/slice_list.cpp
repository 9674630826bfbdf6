#include "platform/calc/slices/slice_list.h"

#include <algorithm>

#include "platform/calc/calc_driver.h"
#include "platform/calc/methods/calc_base.h"
#include "platform/calc/slices/case_section.h"
#include "platform/input/model/case.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"

namespace {

std::vector<DEVY> DivisionsOf(const SliceBody& slice, const Strip& strip) {
    const auto [x, baseY] = slice.baseMiddle;
    std::vector<DEVY> divisions;
    divisions.reserve(strip.bands.size() + 1);
    const Band* above = nullptr;
    for (const Band& band : strip.bands) {
        if (above && band.top.At(x) <= baseY + kRoundOff) {
            break;
        }
        if (above && above->bottom.At(x) > band.top.At(x) + kSamePointDistance) {
            divisions.push_back({above->bottom.At(slice.leftX), above->bottom.At(slice.rightX)});
        }
        divisions.push_back(
            {band.top.At(slice.leftX), band.top.At(slice.rightX), band.stratum, band.unitWeight, band.belowWater});
        above = &band;
    }
    divisions.push_back({slice.leftBaseY, slice.rightBaseY});
    return divisions;
}

SideLevels WaterOf(const SliceBody& slice, const Strip& strip) {
    if (!strip.water || strip.water->At(slice.baseMiddle.x) <= slice.baseMiddle.y) {
        return {};
    }
    return {strip.water->At(slice.leftX), strip.water->At(slice.rightX)};
}

/// The sum of a quantity over the slices; not set when there are none.
template <class Quantity>
double Sum(const SlidingMass& mass, Quantity quantity) {
    double sum = 0.0;
    for (const SliceBody& slice : mass.slices) {
        sum += quantity(slice);
    }
    return mass.slices.empty() ? kNotSet : sum;
}

/// Adds forces to a sum. One that is not set leaves its sum not set.
void Accumulate(SliceForces& sum, const SliceForces& forces) {
    for (const auto force : {&SliceForces::normal, &SliceForces::seismicNormal, &SliceForces::driving,
                             &SliceForces::seismicDriving, &SliceForces::pore, &SliceForces::resisting}) {
        sum.*force = AllSet(sum.*force, forces.*force) ? sum.*force + forces.*force : kNotSet;
    }
}

/// Where `line` crosses `other` between consecutive `places`, found by halving; a line may meet an arc twice only
/// where places lie between the two.
void AddCrossings(const CShape& line, const CShape& other, const std::vector<double>& places, bool otherFromBelow,
                  std::vector<double>& found) {
    const auto gap = [&](double x) {
        const double a = line.GetY(x);
        const double b = otherFromBelow ? other.GetMinY(x) : other.GetY(x);
        return AllSet(a, b) ? a - b : kNotSet;
    };
    for (std::size_t i = 0; i + 1 < places.size(); ++i) {
        double low = places[i];
        double high = places[i + 1];
        double lowGap = gap(low);
        const double highGap = gap(high);
        if (!AllSet(lowGap, highGap) || !(lowGap * highGap < 0.0)) {
            continue;
        }
        for (int step = 0; step < 60 && high - low > 1e-12; ++step) {
            const double middle = (low + high) / 2;
            const double middleGap = gap(middle);
            if (!isvalids(middleGap)) {
                break;
            }
            (middleGap * lowGap > 0.0 ? low : high) = middle;
            if (middleGap * lowGap > 0.0) {
                lowGap = middleGap;
            }
        }
        found.push_back((low + high) / 2);
    }
}

std::vector<double> NodesWithin(const CShape& shape, ValueRange range) {
    std::vector<double> nodes;
    for (const CDPoint& point : shape.GetValidPoints()) {
        if (point.x > range.low && point.x < range.high) {
            nodes.push_back(point.x);
        }
    }
    return nodes;
}

}  // namespace

std::vector<double> CSliceList::DividingPlaces(const CShape& ground, const CSpWaterLevel* water,
                                               const CShape& slipSurface, ValueRange range) const {
    if (!m_uniqueShapes || m_uniqueShapes->empty()) {
        return {};
    }
    const std::vector<CShape>& lines = *m_uniqueShapes;
    // Every node of every line is a place at which one of them may bend; between two places each is straight, but for
    // the arcs of the slip surface.
    std::vector<double> places{range.low, range.high};
    std::vector<const CShape*> others{&ground, &slipSurface};
    if (water) {
        others.push_back(water);
    }
    for (const CShape* other : others) {
        const std::vector<double> nodes = NodesWithin(*other, range);
        places.insert(places.end(), nodes.begin(), nodes.end());
    }
    std::ranges::sort(places);
    const std::vector<double> vertices = places;
    for (const CShape& line : lines) {
        const std::vector<double> nodes = NodesWithin(line, range);
        places.insert(places.end(), nodes.begin(), nodes.end());
    }
    std::ranges::sort(places);
    std::vector<double> found;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<double> nodes = NodesWithin(lines[i], range);
        found.insert(found.end(), nodes.begin(), nodes.end());
        AddCrossings(lines[i], ground, places, false, found);
        AddCrossings(lines[i], slipSurface, places, true, found);
        if (water) {
            AddCrossings(lines[i], *water, places, false, found);
        }
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            AddCrossings(lines[i], lines[j], places, false, found);
        }
    }
    // A place that all but meets a vertex of the section would make a slice without width.
    constexpr double kApart = 1e-6;
    std::ranges::sort(found);
    std::vector<double> apart;
    for (const double x : found) {
        const auto near = std::ranges::lower_bound(vertices, x - kApart);
        const bool atVertex = near != vertices.end() && *near <= x + kApart;
        if (!atVertex && (apart.empty() || x - apart.back() > kApart)) {
            apart.push_back(x);
        }
    }
    return apart;
}

CalcFault CSliceList::SetSliceArray(const CConditionList& list, const CCase& analysisCase, const CShapeArray* strata,
                                    const CSpWaterLevel* water, const CSpSlideFace* slipSurface,
                                    const PoreWaterField* field) {
    const std::vector<CShape>* uniqueShapes = m_uniqueShapes;
    *this = {};
    m_uniqueShapes = uniqueShapes;
    const std::optional<CSpTopograph> trialGround = strata ? strata->CreateTopoFromStratum() : std::nullopt;
    const CSpTopograph* ground =
        strata ? (trialGround ? &*trialGround : nullptr) : analysisCase.GetActiveTopograph(list);
    if (!ground || ground->GetPolyArray().IsEmpty()) {
        return CalcFault::NoStrata;
    }
    slipSurface = slipSurface ? slipSurface : analysisCase.GetActiveSlideFace(list);
    if (!slipSurface || slipSurface->GetSize() < 2) {
        return CalcFault::NoSlipSurface;
    }
    std::vector<CSlideDrawObj> pieces = slipSurface->CorrectSlideObj(*ground);
    if (pieces.empty()) {
        return CalcFault::OutsideSection;
    }

    CSlideDrawObj& fitted = pieces.front();
    const std::optional<CrackLine> crack =
        analysisCase.IsCalcJanbu() ? analysisCase.GetCrack().Locate(*ground, fitted) : std::nullopt;
    const SectionWater sectionWater = SectionWater::OfCase(list, analysisCase, *ground, water, field);
    const ValueRange range = *fitted.GetShapeRange();
    const std::vector<double> places = DividingPlaces(*ground, sectionWater.Line(), fitted, range);
    CaseSection section(list, analysisCase, ground->GetPolyArray(), sectionWater, range, places);
    if (const CalcFault fault = section.Divide(fitted, crack, m_mass); fault != CalcFault::None) {
        return fault;
    }

    m_slipSurface = std::move(fitted);
    m_crack = crack;
    m_slices.reserve(m_mass.slices.size());
    for (const SliceBody& body : m_mass.slices) {
        const Strip& strip = section.Strips().All()[body.strip];
        m_slices.emplace_back(body, DivisionsOf(body, strip), WaterOf(body, strip));
    }
    return CalcFault::None;
}

CalcFault CSliceList::CheckFsCalculatable(const CConditionList& list, const CCase& analysisCase) {
    const CalcFault fault = SetSliceArray(list, analysisCase);
    return CCalcDriver().CreateCalc(analysisCase) ? fault : CalcFault::NoMethod;
}

void CSliceList::RemoveSlices(const std::function<bool(const CSlice&)>& remove) {
    std::vector<CSlice> kept;
    std::vector<SliceBody> keptBodies;
    for (const CSlice& slice : m_slices) {
        if (!remove(slice)) {
            kept.push_back(slice);
            keptBodies.push_back(slice.GetBody());
        }
    }
    m_slices = std::move(kept);
    m_mass.slices = std::move(keptBodies);
    m_total = {};
}

SliceRect CSliceList::GetRect() const {
    if (m_slices.empty()) {
        return {};
    }
    const CSlice& first = m_slices.front();
    SliceRect rect{first.GetLeftX(), first.GetTopY().left, m_slices.back().GetRightX(), first.GetBottomY().left};
    for (const CSlice& slice : m_slices) {
        rect.top = std::max({rect.top, slice.GetTopY().left, slice.GetTopY().right});
        rect.bottom = std::min({rect.bottom, slice.GetBottomY().right, slice.GetBody().baseMiddle.y});
    }
    return rect;
}

std::optional<SliceRange> CSliceList::GetCrackSlices() const {
    std::optional<SliceRange> range;
    for (int i = 0; i < GetSize(); ++i) {
        if (GetAt(i).GetBody().onCrack) {
            range = SliceRange{range ? range->first : i, i};
        }
    }
    return range;
}

std::optional<StrengthType> CSliceList::GetInfoSameSlideStrength() const {
    const auto differ = [](const CSlice& a, const CSlice& b) { return a.GetStrengthType() != b.GetStrengthType(); };
    if (m_slices.empty() || std::adjacent_find(m_slices.begin(), m_slices.end(), differ) != m_slices.end()) {
        return std::nullopt;
    }
    return m_slices.front().GetStrengthType();
}

double CSliceList::GetTotalL() const {
    return Sum(m_mass, [](const SliceBody& slice) { return slice.onCrack ? 0.0 : slice.length; });
}

double CSliceList::GetTotalA() const {
    return Sum(m_mass, [](const SliceBody& slice) { return slice.area; });
}

double CSliceList::GetTotalP() const {
    return Sum(m_mass, [](const SliceBody& slice) { return slice.normalLoad.down; });
}

SliceTotals CSliceList::GetTotals() const {
    return {GetTotalL(), GetTotalA(), GetTotalU(), GetTotalS(), GetTotalT()};
}

void CSliceList::SetResults(std::span<const RESULTSLICE> results) {
    m_total = results.empty() ? RESULTSLICE{} : results.front();
    for (std::size_t i = 0; i < results.size(); ++i) {
        m_slices.at(i).SetResult(results[i]);
        if (i > 0) {
            Accumulate(m_total.normal, results[i].normal);
            Accumulate(m_total.seismic, results[i].seismic);
        }
    }
}
