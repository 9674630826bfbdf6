#include "platform/calc/slices/section_strips.h"

#include <algorithm>
#include <cmath>

#include "platform/input/shapes/shape_array.h"
#include "platform/input/soils/stratum_prop.h"

namespace {

/// A side of a stratum polygon that is not vertical.
struct Edge {
    Linear line;
    double rightX = 0.0;
    int stratum = 0;

    double LeftX() const { return line.originX; }
};

/// The edges that reach into the range, ordered by their left ends.
std::vector<Edge> EdgesOf(const CShapeArray& strata, ValueRange range) {
    std::vector<Edge> edges;
    for (int stratum = 0; stratum < strata.GetSize(); ++stratum) {
        const CDPoint* previous = nullptr;
        const std::vector<CDPoint>& points = strata.GetAt(stratum).GetPoints();
        const auto last = std::find_if(points.rbegin(), points.rend(), [](auto& p) { return p.IsValidPoint(); });
        if (last != points.rend()) {
            previous = &*last;
        }
        for (const CDPoint& point : points) {
            if (!point.IsValidPoint()) {
                continue;
            }
            const CDPoint& left = previous->x < point.x ? *previous : point;
            const CDPoint& right = previous->x < point.x ? point : *previous;
            if (left.x < right.x && right.x > range.low && left.x < range.high) {
                edges.push_back({Linear::Through(left.x, left.y, right.x, right.y), right.x, stratum});
            }
            previous = &point;
        }
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.LeftX() < b.LeftX(); });
    return edges;
}

/// The abscissa of every vertex, held within the range, ascending and each once.
std::vector<double> BreaksOf(std::span<const Edge> edges, const Profile& water, std::span<const double> loadBreaks,
                             ValueRange range) {
    std::vector<double> breaks;
    breaks.reserve(2 * edges.size() + water.size() + loadBreaks.size());
    const auto add = [&](double x) { breaks.push_back(std::clamp(x, range.low, range.high)); };
    for (const Edge& edge : edges) {
        add(edge.LeftX());
        add(edge.rightX);
    }
    for (const CDPoint& point : water) {
        add(point.x);
    }
    std::for_each(loadBreaks.begin(), loadBreaks.end(), add);
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    return breaks;
}

/// Sweeps over the strata from left to right and tells which of them lie above each other at an x.
class LayerSweep {
public:
    LayerSweep(const CShapeArray& strata, std::span<const Edge> edges) : m_ahead(edges) {
        for (const CSpStratum& stratum : strata) {
            const CStratumProp* soil = stratum.GetPropPtr();
            m_materials.push_back({.stratum = static_cast<int>(m_materials.size()),
                                   .soil = soil,
                                   .tanPhi = soil ? TanPhi(soil->phi) : kNotSet,
                                   .cohesion = soil && !soil->useStrengthIncrease ? soil->cohesion : kNotSet,
                                   .cohesionVaries = soil && soil->useStrengthIncrease});
        }
    }

    /// The layers from the ground down. x lies between two vertices, and right of the x of the last call.
    std::span<const Band> At(double x) {
        for (; !m_ahead.empty() && m_ahead.front().LeftX() < x; m_ahead = m_ahead.subspan(1)) {
            m_open.push_back(&m_ahead.front());
        }
        std::erase_if(m_open, [x](const Edge* edge) { return edge->rightX < x; });
        std::sort(m_open.begin(), m_open.end(), [x](const Edge* a, const Edge* b) {
            return a->stratum != b->stratum ? a->stratum < b->stratum : a->line.At(x) > b->line.At(x);
        });

        // A vertical line enters and leaves each polygon in turn, so its edges pair off from the top.
        m_layers.clear();
        for (std::size_t i = 0; i + 1 < m_open.size(); i += 2) {
            Band layer = m_materials[static_cast<std::size_t>(m_open[i]->stratum)];
            layer.top = m_open[i]->line;
            layer.bottom = m_open[i + 1]->line;
            if (layer.top.At(x) - layer.bottom.At(x) > kRoundOff) {
                m_layers.push_back(layer);
            }
        }
        std::sort(m_layers.begin(), m_layers.end(), [x](const Band& a, const Band& b) {
            return a.top.At(x) + a.bottom.At(x) > b.top.At(x) + b.bottom.At(x);
        });
        return m_layers;
    }

private:
    std::span<const Edge> m_ahead;
    std::vector<const Edge*> m_open;
    std::vector<Band> m_materials;  ///< For each stratum, a band that lacks only its place.
    std::vector<Band> m_layers;
};

std::optional<Linear> WaterAt(const Profile& water, double x) {
    const auto right = std::partition_point(water.begin(), water.end(), [x](const CDPoint& p) { return p.x < x; });
    if (right == water.begin() || right == water.end()) {
        return std::nullopt;
    }
    const CDPoint& left = *(right - 1);
    return Linear::Through(left.x, left.y, right->x, right->y);
}

/// The first x within the strip at which its water line crosses a boundary of the layers; its right side when none.
double FirstWaterCrossing(const Strip& strip, std::span<const Band> layers) {
    double first = strip.rightX;
    if (!strip.water) {
        return first;
    }
    for (const Band& layer : layers) {
        for (const Linear& boundary : {layer.top, layer.bottom}) {
            const double left = strip.water->At(strip.leftX) - boundary.At(strip.leftX);
            const double right = strip.water->At(strip.rightX) - boundary.At(strip.rightX);
            if (std::min(left, right) < -kRoundOff && std::max(left, right) > kRoundOff) {
                const double x = strip.leftX + (strip.rightX - strip.leftX) * left / (left - right);
                first = x > strip.leftX + kRoundOff ? std::min(first, x) : first;
            }
        }
    }
    return first;
}

}  // namespace

SectionStrips::SectionStrips(const CShapeArray& strata, const Profile& water, double waterUnitWeight,
                             std::span<const double> loadBreaks, ValueRange range, const PoreWaterField* field)
    : m_waterUnitWeight(waterUnitWeight), m_field(field) {
    const std::vector<Edge> edges = EdgesOf(strata, range);
    const std::vector<double> breaks = BreaksOf(edges, water, loadBreaks, range);
    m_strips.reserve(breaks.size());
    m_bands.reserve(edges.size() + breaks.size());

    LayerSweep sweep(strata, edges);
    std::vector<std::size_t> bandEnds;
    for (std::size_t i = 1; i < breaks.size(); ++i) {
        const double middle = (breaks[i - 1] + breaks[i]) / 2;
        if (middle <= breaks[i - 1] || middle >= breaks[i]) {
            continue;
        }
        if (const std::span<const Band> layers = sweep.At(middle); !layers.empty()) {
            AddStrips({breaks[i - 1], breaks[i], {}, WaterAt(water, middle)}, layers, bandEnds);
        }
    }

    // Only now do the bands stay where they are.
    std::size_t first = 0;
    for (std::size_t i = 0; i < m_strips.size(); ++i) {
        m_strips[i].bands = std::span(m_bands).subspan(first, bandEnds[i] - first);
        MarkGaps(m_strips[i], std::span(m_bands).subspan(first, bandEnds[i] - first));
        first = bandEnds[i];
    }
}

/// The gap is linear in x, so it is widest at a side of the strip.
void SectionStrips::MarkGaps(const Strip& strip, std::span<Band> bands) {
    for (std::size_t i = 1; i < bands.size(); ++i) {
        const auto gapAt = [&](double x) { return bands[i - 1].bottom.At(x) - bands[i].top.At(x); };
        const bool gap = std::max(std::abs(gapAt(strip.leftX)), std::abs(gapAt(strip.rightX))) > kRoundOff / 2;
        bands[i - 1].gapBelow = gap;
        bands[i].gapAbove = gap;
    }
}

std::span<const Strip> SectionStrips::Over(double leftX, double rightX) const {
    const auto first =
        std::partition_point(m_strips.begin(), m_strips.end(), [=](const Strip& s) { return s.rightX <= leftX; });
    return {first, std::partition_point(first, m_strips.end(), [=](const Strip& s) { return s.leftX < rightX; })};
}

/// Divides the stretch between two vertices wherever the water line passes into another layer.
void SectionStrips::AddStrips(Strip whole, std::span<const Band> layers, std::vector<std::size_t>& bandEnds) {
    while (whole.leftX < whole.rightX) {
        Strip& strip = m_strips.emplace_back(whole);
        strip.rightX = whole.leftX = FirstWaterCrossing(whole, layers);
        AddBands(strip, layers);
        bandEnds.push_back(m_bands.size());
    }
}

void SectionStrips::AddBands(const Strip& strip, std::span<const Band> layers) {
    const auto add = [this](Band band, const Linear& top, const Linear& bottom, bool belowWater) {
        band.top = top;
        band.bottom = bottom;
        band.belowWater = belowWater;
        band.topSteepness = std::max(std::abs(top.slope), 1.0);
        band.bottomSteepness = std::max(std::abs(bottom.slope), 1.0);
        if (band.soil) {
            band.unitWeight = belowWater ? band.soil->gammaSat : band.soil->gammaT;
        }
        m_bands.push_back(band);
    };
    const double middle = (strip.leftX + strip.rightX) / 2;
    for (const Band& layer : layers) {
        if (!strip.water || strip.water->At(middle) <= layer.bottom.At(middle) + kRoundOff) {
            add(layer, layer.top, layer.bottom, false);
        } else if (strip.water->At(middle) >= layer.top.At(middle) - kRoundOff) {
            add(layer, layer.top, layer.bottom, true);
        } else {
            add(layer, layer.top, *strip.water, false);
            add(layer, *strip.water, layer.bottom, true);
        }
    }
}
