#include "earthwork/road/kiri_mori_base.h"

#include "earthwork/fill_properties/filled_ground.h"
#include "platform/base/archive.h"
#include "platform/input/model/case.h"

CKiriMoriBase::CKiriMoriBase(SweptCoordinate swept, const SlopeShape& slopeShape) : m_slopeShape(slopeShape) {
    conditions.swept = swept;
}

bool CKiriMoriBase::CheckInputData() const {
    return conditions.formation.IsComplete() && isvalids(conditions.fixedCoordinate) && conditions.sweep.IsUsable();
}

std::vector<CKiriMori> CKiriMoriBase::MakeTrials() const {
    std::vector<CKiriMori> trials;
    for (const double value : conditions.sweep.Values()) {
        trials.emplace_back(conditions.CentreFor(value), conditions.formation, m_slopeShape);
    }
    return trials;
}

void CKiriMoriBase::Calculate(CKiriMori& trial) const {
    const CSpTopograph* ground = Context().Ground();
    if (!ground || !Context().SlipSurface()) {
        return;
    }
    if (!trial.Create(*ground)) {
        trial.state = TrialState::Invalid;
        return;
    }
    trial.waterLevel = FitWaterLevel(Context().WaterLevel(), trial.profile);
    const std::optional<SlipPieces> pieces = BuildFilledGround(trial, Context(), *Fill());
    if (!pieces) {
        return;
    }
    trial.crackX = FindMovedCrackX(Context(), *trial.topography);
    if (pieces->empty() || HasCrackInFill(trial)) {
        trial.state = TrialState::Invalid;
        return;
    }
    trial.slipSurface = ChooseSlipSurface(trial, *pieces);
    trial.volumes = GetCutPutW(*trial.topography, *ground);
    trial.Evaluate(Context());
}

const CSpSlideFace& CKiriMoriBase::ChooseSlipSurface(const CKiriMori& trial, const SlipPieces& pieces) const {
    const CSpSlideFace* chosen = ReachesSlipSurface(trial.profile, *Context().SlipSurface())
                                     ? ChooseSlipPiece(pieces, GetSlipFaceChoice(), Context(), trial)
                                     : nullptr;
    return chosen ? *chosen : pieces.front();
}

bool CKiriMoriBase::HasCrackInFill(const CKiriMori& trial) const {
    const std::optional<CrackLine> crack = Context().Crack();
    return crack && trial.IsInFill(SetOr(trial.crackX, crack->top.x));
}

bool CKiriMoriBase::AddCase(const CasePrompt& prompt, CCalcResArray& registered) const {
    return Study::AddCase(prompt, registered) && !GetActive()->IsPureCut();
}

void CKiriMoriBase::Serialize(CArchive& ar) {
    ar.Exchange(conditions.formation);
}

void CKiriMoriSuihei::Serialize(CArchive& ar) {
    CKiriMoriBase::Serialize(ar);
    ar.Exchange(conditions.sweep, conditions.fixedCoordinate);
}

void CKiriMoriHyoukou::Serialize(CArchive& ar) {
    CKiriMoriBase::Serialize(ar);
    ar.Exchange(conditions.fixedCoordinate, conditions.sweep);
}
