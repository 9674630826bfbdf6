#include "geotextile/checks/anchorage_column.h"

#include <algorithm>
#include <cmath>

#include "platform/calc/slices/section_strips.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/model/over_load.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"
#include "platform/input/soils/stratum_prop.h"
#include "platform/reinforcement/anchor_data.h"
#include "platform/reinforcement/anchor_driver.h"
#include "platform/reinforcement/element_forces.h"

namespace {

/// The part of a band above the level y between x1 and x2: its outline, heights and area, exact for the band's
/// straight lines. The area is zero where the band lies wholly below the level.
ColumnPart PartOf(const Band& band, double x1, double x2, double y) {
    std::vector<double> breaks{x1, x2};
    for (const Linear* line : {&band.top, &band.bottom}) {
        if (line->slope != 0.0) {
            const double x = line->originX + (y - line->value) / line->slope;
            if (x > x1 && x < x2) {
                breaks.push_back(x);
            }
        }
    }
    std::sort(breaks.begin(), breaks.end());
    const auto lower = [&](double x) { return std::max(band.bottom.At(x), y); };
    const auto upper = [&](double x) { return std::max(band.top.At(x), lower(x)); };
    ColumnPart part;
    part.heightLeft = upper(x1) - lower(x1);
    part.heightRight = upper(x2) - lower(x2);
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        const double a = breaks[i];
        const double b = breaks[i + 1];
        part.area += ((upper(a) - lower(a)) + (upper(b) - lower(b))) / 2 * (b - a);
    }
    for (const double x : breaks) {
        part.outline.push_back({x, upper(x)});
    }
    for (auto x = breaks.rbegin(); x != breaks.rend(); ++x) {
        part.outline.push_back({*x, lower(*x)});
    }
    part.moist = !band.belowWater;
    part.unitWeight = band.unitWeight;
    part.name = band.soil ? band.soil->layerName : CString();
    return part;
}

}  // namespace

double ColumnSlice::GetWeight() const {
    double weight = 0.0;
    for (const ColumnPart& part : parts) {
        weight += part.area * part.unitWeight;
    }
    return weight;
}

CAnchorageColumn::CAnchorageColumn(const SectionStrips& strips, double x1, double x2, double y,
                                   std::span<const double> breaks) {
    for (const Strip& strip : strips.Over(x1, x2)) {
        std::vector<double> ends{std::max(x1, strip.leftX), std::min(x2, strip.rightX)};
        if (!(ends[1] > ends[0])) {
            continue;
        }
        for (const double x : breaks) {
            if (x > ends.front() && x < ends.back()) {
                ends.push_back(x);
            }
        }
        std::sort(ends.begin(), ends.end());
        for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
            ColumnSlice slice;
            slice.leftX = ends[i];
            slice.rightX = ends[i + 1];
            for (const Band& band : strip.bands) {
                ColumnPart part = PartOf(band, slice.leftX, slice.rightX, y);
                if (part.area > 0.0) {
                    if (!part.moist) {
                        slice.m_waterWeight += strips.WaterUnitWeight() * part.area;
                    }
                    slice.parts.push_back(std::move(part));
                }
            }
            if (!slice.parts.empty()) {
                m_slices.push_back(std::move(slice));
            }
        }
    }
}

void CAnchorageColumn::CalcKaju2(std::span<const CSpOverLoad* const> loads) {
    for (ColumnSlice& slice : m_slices) {
        // The last slice also bears a single force at the column's far right end, as σv does.
        const bool last = &slice == &m_slices.back();
        for (const bool quake : {false, true}) {
            slice.surcharge[quake ? 1 : 0] = SurchargeWeight(loads, slice.leftX, slice.rightX, quake, last);
        }
    }
}

double CAnchorageColumn::GetTotalD() const {
    double width = 0.0;
    for (const ColumnSlice& slice : m_slices) {
        width += slice.GetWidth();
    }
    return width;
}

double CAnchorageColumn::GetTotalKajuQ(bool quake) const {
    double load = 0.0;
    for (const ColumnSlice& slice : m_slices) {
        const double on = slice.surcharge[quake ? 1 : 0];
        if (!isvalids(on)) {
            return kNotSet;
        }
        load += on;
    }
    return load;
}

double CAnchorageColumn::GetTotalW(bool quake) const {
    const double load = GetTotalKajuQ(quake);
    if (!isvalids(load)) {
        return kNotSet;
    }
    double weight = load;
    for (const ColumnSlice& slice : m_slices) {
        for (const ColumnPart& part : slice.parts) {
            if (!isvalids(part.unitWeight)) {
                return kNotSet;
            }
        }
        weight += slice.GetWeight() - slice.GetWwater();
    }
    return weight;
}

std::vector<const CSpOverLoad*> GetCustomActiveLoadList(const CConditionList& list, const CCase& analysisCase,
                                                        const CAnchorData& design) {
    std::vector<const CSpOverLoad*> loads;
    if (design.surchargeOn == 0) {
        return loads;
    }
    for (const CSpOverLoad* load : analysisCase.GetActiveKaju(list)) {
        if (load->IsValidSettings() &&
            std::ranges::find(design.excludedSurcharges, load->GetName()) == design.excludedSurcharges.end()) {
            loads.push_back(load);
        }
    }
    return loads;
}

bool IsColumnLayer(const CAnchor& layer) {
    const bool crosses = isvalids(layer.resultNormal.beta) || isvalids(layer.resultSeismic.beta);
    return layer.IsInUse() && crosses && layer.crossing.IsValidPoint() && isvalids(layer.lengthFree);
}

ColumnSpan ColumnSpanOf(const CAnchor& layer) {
    const double tipX = layer.head.x + (layer.crossing.x > layer.head.x ? layer.lengthFree : -layer.lengthFree);
    return {std::min(layer.crossing.x, tipX), std::max(layer.crossing.x, tipX)};
}

std::vector<LayerColumn> BuildLayerColumns(const CAnchorDriver& driver, std::vector<const CSpOverLoad*>* loads) {
    const CAnchorData& design = driver.data;
    // The calculation list holds the results; the areas give the order, a layer being known by its id and point.
    const std::vector<const CAnchor*> placed = design.areas.AllAnchors();
    std::vector<const CAnchor*> ordered(placed.size(), nullptr);
    for (const CAnchor& layer : design.GetCalcList()) {
        const auto at = std::ranges::find_if(
            placed, [&](const CAnchor* area) { return area->id == layer.id && area->head == layer.head; });
        if (at != placed.end()) {
            ordered[static_cast<std::size_t>(at - placed.begin())] = &layer;
        }
    }
    std::erase(ordered, nullptr);

    const CCase* analysisCase = driver.GetCase();
    const CConditionList* list = driver.GetList();
    const CSpTopograph* ground = analysisCase && list ? analysisCase->GetActiveTopograph(*list) : nullptr;
    const std::vector<const CSpOverLoad*> acting =
        ground ? GetCustomActiveLoadList(*list, *analysisCase, design) : std::vector<const CSpOverLoad*>{};
    if (loads) {
        *loads = acting;
    }
    std::optional<ValueRange> range;
    std::vector<double> breaks;
    for (const CAnchor* layer : ordered) {
        if (IsColumnLayer(*layer)) {
            const ColumnSpan span = ColumnSpanOf(*layer);
            range = range ? ValueRange{std::min(range->low, span.x1), std::max(range->high, span.x2)}
                          : ValueRange{span.x1, span.x2};
        }
    }
    for (const CSpOverLoad* load : acting) {
        if (const std::optional<ValueRange> footprint = load->GetRangeX(); footprint && load->IsBunpu()) {
            breaks.insert(breaks.end(), {footprint->low, footprint->high});
        }
    }
    std::vector<LayerColumn> columns;
    std::optional<SectionStrips> strips;
    if (ground && range) {
        const CSpWaterLevel* water = analysisCase->GetActiveWaterLevel(*list);
        strips.emplace(ground->GetPolyArray(), water ? water->GetProfile() : Profile(), analysisCase->GetGanmaW(),
                       breaks, ValueRange{range->low - 1.0, range->high + 1.0});
    }
    for (const CAnchor* layer : ordered) {
        LayerColumn entry{.layer = layer};
        if (strips && IsColumnLayer(*layer)) {
            const ColumnSpan span = ColumnSpanOf(*layer);
            entry.column.emplace(*strips, span.x1, span.x2, layer->head.y);
            entry.column->CalcKaju2(acting);
        }
        columns.push_back(std::move(entry));
    }
    return columns;
}
