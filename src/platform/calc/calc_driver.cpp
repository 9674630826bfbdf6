#include "platform/calc/calc_driver.h"

#include <algorithm>
#include <cmath>

#include "platform/calc/methods/janbu.h"
#include "platform/calc/methods/reservoir.h"
#include "platform/calc/methods/yield_coefficient.h"
#include "platform/calc/search/arc_case.h"
#include "platform/calc/search/repeat_list.h"
#include "platform/calc/slices/slice_list.h"
#include "platform/input/model/case.h"

namespace {

CString ReservoirMethodName(const CCase& analysisCase) {
    const CString surface = analysisCase.IsTansuiFilldam() ? "フィルダム法)" : "基準水面法)";
    if (analysisCase.IsTansuiBaseFellenius()) {
        return "Fellenius法(" + surface;
    }
    return (analysisCase.IsTansuiBaseFelleniusRevise() ? "修正Fellenius法(" : "修正Fellenius法(道路土工式・") + surface;
}

/// A reservoir case is calculated by the method of slices of its reservoir method, on the mass that ApplyReservoir
/// makes of its slices.
std::unique_ptr<CCalcBase> MethodOf(const CCase& analysisCase) {
    if (analysisCase.GetSikiSelect() == Formula::Reservoir) {
        const std::optional<Formula> base =
            analysisCase.IsTansuiKeisanModeNow() ? ReservoirBaseFormula(analysisCase.reservoir.method) : std::nullopt;
        return base ? MakeMethod(*base) : nullptr;
    }
    return MakeMethod(analysisCase.GetSikiSelect(), analysisCase.janbuVariant, analysisCase.shinJanbuVariant);
}

/// The factor λ of a standard-water-surface case by which its seismic Fs is corrected; 1 for none.
double SeismicCorrectionOf(const CCase& analysisCase) {
    const ReservoirSetting& reservoir = analysisCase.reservoir;
    const bool corrects = analysisCase.IsTansuiKeisanModeNow() && analysisCase.IsTansuiStandardWater() &&
                          isvalids(reservoir.correction) && reservoir.correction > 0.0;
    return corrects ? reservoir.correction : 1.0;
}

}  // namespace

CString CCalcDriver::CalcNameFromCase(const CCase& analysisCase) {
    if (analysisCase.IsTansuiKeisanModeNow()) {
        return ReservoirMethodName(analysisCase);
    }
    const std::unique_ptr<CCalcBase> method = MethodOf(analysisCase);
    return method ? method->WhatName() : CalcNameFromID(analysisCase.GetSikiSelect());
}

CString CCalcDriver::CalcNameFromID(Formula formula) {
    switch (formula) {
        case Formula::Reservoir: return "湛水斜面計算";
        case Formula::ShinJanbu: return CCalcSHINJanbu().WhatName();
        case Formula::Takuchi: return "二次元の分割法(フェレニウス式)";
        case Formula::TakuchiReviseUB: return "二次元の分割法(修正フェレニウス式)";
        default: break;
    }
    const std::unique_ptr<CCalcBase> method = MakeMethod(formula);
    return method ? method->WhatName() : CString();
}

bool CCalcDriver::IsSubstituted(const CCase& analysisCase) {
    return analysisCase.GetSikiSelect() == Formula::ShinJanbu;
}

bool CCalcDriver::CreateCalc(const CCase& analysisCase) {
    m_method = MethodOf(analysisCase);
    return m_method != nullptr;
}

void CCalcDriver::SetDataPtr(const CCase& analysisCase) {
    m_case = &analysisCase;
    m_arcConditions.reset();
}

bool CCalcDriver::SetDataPtr2(const CArcCase& arcCase, const CRepeatList& repeatList) {
    const CCase* analysisCase = repeatList.GetActiveCase();
    const CRepeateKey& key = arcCase.GetKey();
    std::unique_ptr<CCalcBase> method = MakeMethod(key.formula);
    if (!analysisCase || !method) {
        return false;
    }
    m_method = std::move(method);
    m_case = analysisCase;
    m_arcConditions = Conditions{.normal = key.HasNormal(),
                                 .seismic = key.HasSeismic(),
                                 .kh = key.kh,
                                 .poreWater = key.poreWater,
                                 .prForm = key.prForm,
                                 .strength = arcCase.GetStrength().type};
    return true;
}

CSpSlideFace CCalcDriver::SlipSurfaceOf(const CRepMeshPoint& point) const {
    return point.TransSpSlide(Current().strength);
}

double CCalcDriver::KeisanFs(CSliceList& slices) {
    const ConditionPair fs = KeisanFsBoth(slices);
    return Current().seismic ? fs.seismic : fs.normal;
}

double CCalcDriver::KeisanPr(double plannedFs, CSliceList& slices) {
    const ConditionPair pr = KeisanPr(ConditionPair{plannedFs, plannedFs}, slices);
    return Current().seismic ? pr.seismic : pr.normal;
}

ConditionPair CCalcDriver::KeisanFsBoth(CSliceList& slices) {
    const FsPr result = KeisanFsPr({}, slices);
    return {result.fs, result.fsSeismic};
}

ConditionPair CCalcDriver::KeisanPr(const ConditionPair& plannedFs, CSliceList& slices) {
    const FsPr result = KeisanFsPr(plannedFs, slices);
    return {result.pr, result.prSeismic};
}

FsPr CCalcDriver::KeisanFsPr(const ConditionPair& plannedFs, CSliceList& slices) {
    std::vector<RESULTSLICE> forces(slices.GetSlices().size());
    const Conditions conditions = Current();
    // λ scales the seismic Fs, so the Pr that brings it to p.Fs is that of p.Fs / λ.
    const double correction = m_arcConditions || !m_case ? 1.0 : SeismicCorrectionOf(*m_case);
    const auto solve = [&](bool quake, double planned) {
        if (!Load(slices, quake)) {
            return Solution{};
        }
        const double scale = quake ? correction : 1.0;
        Solution solution = m_method->Solve(isvalids(planned) ? planned / scale : planned, conditions.prForm);
        if (isvalids(solution.fs)) {
            solution.fs *= scale;
        }
        for (std::size_t i = 0; i < forces.size(); ++i) {
            (quake ? forces[i].seismic : forces[i].normal) =
                m_method->GetForces(i, isvalids(solution.fs) ? solution.fs / scale : solution.fs);
        }
        return solution;
    };
    const Solution normal = conditions.normal ? solve(false, plannedFs.normal) : Solution{};
    const Solution seismic = conditions.seismic ? solve(true, plannedFs.seismic) : Solution{};
    slices.SetResults(forces);
    return {normal.fs, seismic.fs, normal.pr, seismic.pr};
}

Point2DArray CCalcDriver::GetFullRu(const CSliceList& slices, bool quake, double fs) {
    if (!(fs > 0.0) || !Load(slices, quake)) {
        return {};
    }
    const bool toeOnLeft = slices.IsRightUpper();
    const int last = slices.GetSize() - 1;
    Point2DArray curve{{toeOnLeft ? slices.GetAt(0).GetLeftX() : slices.GetAt(last).GetRightX(), 0.0}};
    double gross = 0.0;
    for (int fromToe = 0; fromToe <= last; ++fromToe) {
        const int index = toeOnLeft ? fromToe : last - fromToe;
        const CSlice& slice = slices.GetAt(index);
        const SliceForces forces = m_method->GetForces(static_cast<std::size_t>(index), fs);
        const double spare = forces.resisting / fs - forces.driving - forces.seismicDriving;
        curve.push_back({toeOnLeft ? slice.GetRightX() : slice.GetLeftX(), curve.back().y + spare});
        gross += std::abs(spare);
    }

    // At the mass's own Fs the curve closes. Figures test for exactly 0, so what rounding leaves there is dropped.
    if (std::abs(curve.back().y) < 1e-7 * gross) {
        curve.back().y = 0.0;
    }
    if (!toeOnLeft) {
        std::reverse(curve.begin(), curve.end());
    }
    return curve;
}

double CCalcDriver::KeisanKhReverse(const CSliceList& slices, double targetFs) {
    if (!Load(slices, false)) {
        return kNotSet;
    }
    const Conditions conditions = Current();
    return YieldCoefficient(*m_method, CountedMass(slices),
                            {conditions.poreWater, conditions.prForm, targetFs, momentCentre,
                             m_case != nullptr && m_case->GetKyMinusTo0()});
}

const SlidingMass& CCalcDriver::CountedMass(const CSliceList& slices) const {
    return m_reservoirLoaded ? m_reservoirMass : slices.GetMass();
}

CCalcDriver::Conditions CCalcDriver::Current() const {
    if (m_arcConditions || !m_case) {
        return m_arcConditions.value_or(Conditions{});
    }
    return {.normal = true,
            .seismic = m_case->HasSeismicCondition(),
            .kh = m_case->kh,
            .poreWater = m_case->IsEnableU(),
            .prForm = m_case->GetIsBunbo()};
}

bool CCalcDriver::Load(const CSliceList& slices, bool quake) {
    const Conditions conditions = Current();
    m_reservoirLoaded = false;
    if (!m_method || !m_case) {
        return false;
    }
    if (m_arcConditions || !m_case->IsTansuiKeisanModeNow()) {
        return m_method->Load(slices.GetMass(), {quake, conditions.kh, conditions.poreWater, momentCentre});
    }
    const ReservoirSetting& reservoir = m_case->reservoir;
    if (!isvalids(reservoir.level) || reservoir.ratiosOfStrata) {
        return false;
    }
    m_reservoirMass = slices.GetMass();
    ApplyReservoir(reservoir, m_case->GetGanmaW(), slices.GetSlices(), m_reservoirMass);
    m_reservoirLoaded = true;
    const double kh = reservoir.IsStage() ? reservoir.seismicCoefficient : conditions.kh;
    return m_method->Load(m_reservoirMass, {quake, kh, conditions.poreWater, momentCentre});
}
