#pragma once

#include <memory>
#include <optional>

#include "platform/base/text.h"
#include "platform/calc/methods/calc_base.h"
#include "platform/calc/slices/sliding_mass.h"
#include "platform/input/geometry/point.h"
#include "platform/input/model/case_settings.h"
#include "platform/input/model/fs_pr.h"
#include "platform/input/shapes/strength_type.h"

class CArcCase;
class CCase;
class CRepeatList;
class CSliceList;
class CSpSlideFace;
struct CRepMeshPoint;

/// Calculates divided slip surfaces by the method of a case. CalculateStability runs the whole sequence.
///
/// Each calculation reads the case's seismic switch, Kh, pore-pressure switch and Pr form as they are then, and leaves
/// the forces in the slice list. What cannot be calculated is not set; so is everything before CreateCalc and
/// SetDataPtr have been called.
class CCalcDriver {
public:
    /// The name of the case's method, as tables and reports show it.
    static CString CalcNameFromCase(const CCase& analysisCase);

    /// The name of a formula, without its variant.
    static CString CalcNameFromID(Formula formula);

    /// Whether simplified Janbu stands in for the case's method, which must then be said wherever results are shown.
    static bool IsSubstituted(const CCase& analysisCase);

    /// Builds the method of the case's formula; false when it has none.
    bool CreateCalc(const CCase& analysisCase);

    /// The case is borrowed and must outlive the calculations. The slices already hold all that the section gives.
    void SetDataPtr(const CCase& analysisCase);
    /// Calculates as the search of an arc case does: its key's formula, pore water, Pr form, seismic mode and Kh take
    /// the place of the case's, and its strength settings make the slip surfaces of SlipSurfaceOf. The case is the
    /// repeat list's active one. False, and nothing set, without an active case or a method for the key's formula.
    bool SetDataPtr2(const CArcCase& arcCase, const CRepeatList& repeatList);
    /// A circle of a search as a given slip surface, in the strength settings of SetDataPtr2 (stratum values before).
    CSpSlideFace SlipSurfaceOf(const CRepMeshPoint& point) const;

    /// Fs of the case's current condition: the seismic one whenever its seismic switch is on.
    double KeisanFs(CSliceList& slices);

    /// Pr (kN/m) of the case's current condition; negative when the slope is safer than planned.
    double KeisanPr(double plannedFs, CSliceList& slices);

    /// Fs and Pr of the normal condition and, when the seismic switch is on, of the seismic one.
    FsPr KeisanFsPr(const ConditionPair& plannedFs, CSliceList& slices);
    ConditionPair KeisanFsBoth(CSliceList& slices);
    ConditionPair KeisanPr(const ConditionPair& plannedFs, CSliceList& slices);

    /// The yield seismic coefficient of the slices by the case's method (`YieldCoefficient`): the Kh at which their
    /// seismic Fs is `targetFs`, under the pore water and Pr form of the case or the arc case; 0 in place of a negative
    /// one when the case says so. Not set without a method or where it has no such Kh.
    double KeisanKhReverse(const CSliceList& slices, double targetFs = 1.0);

    /// The effective resistance Ru (kN/m) at every slice boundary, from left to right: the sum of S/Fs - T over the
    /// slices between the toe and that x. Empty when `fs` is not set or not positive. The seismic switch is not read.
    Point2DArray GetFullRu(const CSliceList& slices, bool quake, double fs);

    /// The mass as the last calculation weighed it: under a reservoir with the weights and pore pressures that its
    /// method counts (W' and u' under the standard water surface, the ponded water under the fill dam), otherwise the
    /// slices' own.
    const SlidingMass& CountedMass(const CSliceList& slices) const;

    /// The point about which the methods by moments (formulas 10 and 11) take their moments; without it, the centre
    /// of the slip surface's main arc.
    std::optional<Point2D> momentCentre;

private:
    bool Load(const CSliceList& slices, bool quake);

    /// What a calculation reads of the case, or of an arc case's key in its place.
    struct Conditions {
        bool normal = true;
        bool seismic = false;
        double kh = 0.0;
        bool poreWater = true;
        PrForm prForm = PrForm::AddToResistance;
        StrengthType strength = StrengthType::Stratum;
    };
    /// The case's conditions as they are now, or the arc case's.
    Conditions Current() const;

    std::unique_ptr<CCalcBase> m_method;
    const CCase* m_case = nullptr;
    SlidingMass m_reservoirMass;     ///< The mass of a reservoir case as its method weighs it.
    bool m_reservoirLoaded = false;  ///< The last calculation was of `m_reservoirMass`.
    std::optional<Conditions> m_arcConditions;
};
