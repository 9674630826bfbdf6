#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/text.h"
#include "platform/input/geometry/point.h"

class CAnchor;
class CAnchorData;
class CAnchorDriver;
class CCase;
class CConditionList;
class CSpOverLoad;
class SectionStrips;

/// One stratum part of a slice of an anchorage column: the soil of one stratum above or below the water line.
struct ColumnPart {
    CString name;  ///< The stratum's layer name.
    bool moist = true;
    double heightLeft = 0.0;   ///< h1 (m)
    double heightRight = 0.0;  ///< h2 (m)
    double area = 0.0;         ///< A (m2)
    double unitWeight = 0.0;   ///< γt above the water line, γsat below it (kN/m3).
    std::vector<CDPoint> outline;
};

/// One slice of an anchorage column, between two breaks of the section, with the surcharge that stands on it.
class ColumnSlice {
public:
    double leftX = 0.0;
    double rightX = 0.0;
    std::vector<ColumnPart> parts;      ///< From the ground down.
    std::array<double, 2> surcharge{};  ///< The downward force of the surcharges, normal and seismic (kN/m).

    double GetWidth() const { return rightX - leftX; }
    int GetTisoCount() const { return static_cast<int>(parts.size()); }
    const CString& GetTisoName(int part) const { return At(part).name; }
    double GetTisoHtLeft(int part) const { return At(part).heightLeft; }
    double GetTisoHtRight(int part) const { return At(part).heightRight; }
    double GetArea(int part) const { return At(part).area; }
    bool IsMoist(int part) const { return At(part).moist; }
    /// γt of a moist part, γsat of a submerged one (kN/m3).
    double GetGanma(int part) const { return At(part).unitWeight; }
    /// A·γ of the part (kN/m), the water in it included.
    double GetWeight(int part) const { return At(part).area * At(part).unitWeight; }
    /// The weight of the slice's soil, the water in it included (kN/m).
    double GetWeight() const;
    /// The weight of the water in the submerged parts, γw·A (kN/m), which buoyancy takes off.
    double GetWwater() const { return m_waterWeight; }

private:
    friend class CAnchorageColumn;
    const ColumnPart& At(int part) const { return parts.at(static_cast<std::size_t>(part)); }
    double m_waterWeight = 0.0;
};

/// The soil column over the anchorage part of a geotextile layer: the section between the layer's crossing with the
/// slip surface and its far end, above the layer's level, cut into slices at the breaks of strata, ground and water
/// line. Its weight W and width ΣD = Le give the layer's σv = W / Le, as docs/formulas.md derives it.
class CAnchorageColumn {
public:
    /// The column of the layer from x1 to x2 at elevation y; `breaks` are further abscissae at which slices end.
    CAnchorageColumn(const SectionStrips& strips, double x1, double x2, double y, std::span<const double> breaks = {});

    const std::vector<ColumnSlice>& Slices() const { return m_slices; }

    /// Puts the downward force of the surcharges that stand on each slice into it, for both conditions, each load in
    /// the conditions it acts in.
    void CalcKaju2(std::span<const CSpOverLoad* const> loads);

    /// ΣD, the width of the column: Le of a level layer (m).
    double GetTotalD() const;
    /// The surcharge on the whole column under the condition (kN/m).
    double GetTotalKajuQ(bool quake) const;
    /// W = Σ (soil − water + surcharge) under the condition (kN/m).
    double GetTotalW(bool quake) const;

private:
    std::vector<ColumnSlice> m_slices;
};

/// The surcharges of the case that the layers bear: the case's active loads whose settings are valid, less those that
/// the design excludes by name; none when the design does not consider surcharges.
std::vector<const CSpOverLoad*> GetCustomActiveLoadList(const CConditionList& list, const CCase& analysisCase,
                                                        const CAnchorData& design);

/// A layer whose anchorage the tables explain: in use, crossing the slip surface at a valid point.
bool IsColumnLayer(const CAnchor& layer);

/// The abscissae of a used layer's column, from its crossing to its far end, left to right.
struct ColumnSpan {
    double x1 = 0.0;
    double x2 = 0.0;
};
ColumnSpan ColumnSpanOf(const CAnchor& layer);

/// A layer of the design in the order of the placement areas, with its column when it is one that the tables explain.
struct LayerColumn {
    const CAnchor* layer = nullptr;
    std::optional<CAnchorageColumn> column;
};

/// The layers of the driver's calculation list in the order of the placement areas (a layer that no area holds is left
/// out), each column with the surcharges of `GetCustomActiveLoadList` on it. `loads` receives those surcharges.
std::vector<LayerColumn> BuildLayerColumns(const CAnchorDriver& driver,
                                           std::vector<const CSpOverLoad*>* loads = nullptr);
