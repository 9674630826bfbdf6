#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/calc/results.h"
#include "platform/calc/slices/slice.h"
#include "platform/input/model/case_settings.h"
#include "platform/input/shapes/slide_face.h"

class CCase;
class CConditionList;
class CShapeArray;
class CSpWaterLevel;
class PoreWaterField;

/// The extent of the slices in section coordinates.
struct SliceRect {
    double left = kNotSet;
    double top = kNotSet;
    double right = kNotSet;
    double bottom = kNotSet;
};

/// The slices first to last, both included.
struct SliceRange {
    int first = 0;
    int last = 0;
};

/// A slip surface divided into slices, from left to right. It keeps no reference to the section or the case.
class CSliceList {
public:
    /// Divides the slip surface, fitted to the ground of the strata; of several pieces, the one at the head. A null
    /// shape means the case's own, and a water line without points a dry slope; in reservoir calculation the stage's
    /// water line stands over it. Where `field` has a value it sets the pressure on the bases (borrowed). The case's
    /// crack counts as it is now, and only when its formula has one. After a fault there are no slices, and every
    /// result is not set.
    CalcFault SetSliceArray(const CConditionList& list, const CCase& analysisCase, const CShapeArray* strata = nullptr,
                            const CSpWaterLevel* water = nullptr, const CSpSlideFace* slipSurface = nullptr,
                            const PoreWaterField* field = nullptr);

    /// Lines at which the slices of the next divisions also end: at their nodes and where they meet the ground, the
    /// water, the slip surface or one another. Only the pointer is kept; the caller keeps the lines alive.
    void SetUniqueShape(const std::vector<CShape>* shapes) { m_uniqueShapes = shapes; }
    void EraseUniqueShape() { m_uniqueShapes = nullptr; }

    /// Divides the case's own slip surface and tells what, if anything, keeps the case from being calculated.
    CalcFault CheckFsCalculatable(const CConditionList& list, const CCase& analysisCase);

    int GetSize() const { return static_cast<int>(m_slices.size()); }
    const CSlice& GetAt(int index) const { return m_slices.at(static_cast<std::size_t>(index)); }
    /// The slice at an index; null outside the list.
    const CSlice* GetSlicePtr(int index) const {
        return index >= 0 && index < GetSize() ? &m_slices[static_cast<std::size_t>(index)] : nullptr;
    }
    const std::vector<CSlice>& GetSlices() const { return m_slices; }

    /// Whether the slip surface rises to the right, so that the mass slides to the left.
    bool IsRightUpper() const { return m_mass.risesToRight; }
    SliceRect GetRect() const;

    /// The fitted slip surface from left to right, with any part behind the crack.
    const CSlideDrawObj& GetSlideObj() const { return m_slipSurface; }

    /// The crack, when one cuts the mass. There are no slices behind it.
    const std::optional<CrackLine>& GetCrackCoordinates() const { return m_crack; }

    /// The slices that stand over the wall of an inclined crack; empty when there are none.
    std::optional<SliceRange> GetCrackSlices() const;

    /// The strength type that all slices share; empty when they differ.
    std::optional<StrengthType> GetInfoSameSlideStrength() const;

    // Sums over the slices. The forces are those of the last calculation, and not set before it.

    double GetTotalL() const;
    double GetTotalA() const;
    double GetTotalP() const;
    double GetTotalU() const { return m_total.normal.pore; }
    double GetTotalN() const { return m_total.GetN(false); }
    double GetTotalNe() const { return m_total.GetNe(); }
    double GetTotalNNe() const { return m_total.GetNNe(); }
    double GetTotalS() const { return m_total.GetS(false); }
    double GetTotalSe() const { return m_total.GetS(true); }
    double GetTotalT() const { return m_total.GetT(false); }
    double GetTotalTe() const { return m_total.GetTe(); }
    double GetTotalTTe() const { return m_total.GetTTe(); }
    SliceTotals GetTotals() const;

    /// The slices as the stability methods read them.
    const SlidingMass& GetMass() const { return m_mass; }

    /// Leaves out the slices for which `remove` is true, such as those that a moved mass has lifted off its surface.
    /// The forces of the last calculation go with them.
    void RemoveSlices(const std::function<bool(const CSlice&)>& remove);

    /// Takes the forces of a calculation, one record for each slice, and sums them.
    void SetResults(std::span<const RESULTSLICE> results);

private:
    /// The places, within a range, at which the unique shapes divide the slices.
    std::vector<double> DividingPlaces(const CShape& ground, const CSpWaterLevel* water, const CShape& slipSurface,
                                       ValueRange range) const;

    const std::vector<CShape>* m_uniqueShapes = nullptr;
    SlidingMass m_mass;
    std::vector<CSlice> m_slices;
    CSlideDrawObj m_slipSurface;
    std::optional<CrackLine> m_crack;
    RESULTSLICE m_total;
};
