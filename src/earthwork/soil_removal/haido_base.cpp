/*
 * Calculates one trial of a soil removal and stores the conditions of its four studies. The
 * profile comes first, as it cuts the water level and the strata; the slip surface is then fitted
 * to the new topography, and the stability is evaluated last. A step that fails ends the
 * calculation, and the trial is marked Invalid here only when its profile cannot be built or no
 * slip piece remains.
 */
#include "earthwork/soil_removal/haido_base.h"

#include "common/study/slip_pieces.h"
#include "platform/base/archive.h"

void CHaidoBase::Calculate(CHaido& trial) const {
    const CSpTopograph* ground = Context().Ground();
    const CSpSlideFace* slipSurface = Context().SlipSurface();
    if (!ground || !slipSurface) {
        return;
    }
    if (!trial.Create(*ground, *slipSurface)) {
        trial.state = TrialState::Invalid;
        return;
    }
    trial.waterLevel = FitWaterLevel(Context().WaterLevel(), trial.profile);
    trial.topography = ground->GetPolyArray().CutPolyWithLine(trial.profile).CreateTopoFromStratum();
    // The order matters: TrimSlipSurface dereferences the topography.
    if (!trial.topography || !TrimSlipSurface(trial)) {
        return;
    }
    trial.crackX = FindMovedCrackX(Context(), *trial.topography);
    trial.volumes = GetCutPutW(*trial.topography, *ground);
    trial.Evaluate(Context());
}

bool CHaidoBase::TrimSlipSurface(CHaido& trial) const {
    const CSpSlideFace& uncut = *Context().SlipSurface();
    const std::optional<SlipPieces> pieces = FitSlipSurface(uncut, *Context().Ground(), *trial.topography);
    // No result and an empty result differ: the first only stops the calculation, while the second
    // marks the trial Invalid.
    if (!pieces) {
        return false;
    }
    if (pieces->empty()) {
        trial.state = TrialState::Invalid;
        return false;
    }
    // The choice among pieces is made only if the cut reaches the slip surface. Otherwise the
    // first piece serves, which exists because an empty list has returned above.
    const CSpSlideFace* kept = ReachesSlipSurface(trial.profile, uncut)
                                   ? ChooseSlipPiece(*pieces, GetSlipFaceChoice(), Context(), trial)
                                   : &pieces->front();
    if (kept) {
        trial.slipSurface = *kept;
    }
    return kept != nullptr;
}

// Each study stores this common part first and then its own fields. Changing either order would
// misread existing records.
void CHaidoBase::Serialize(CArchive& ar) {
    ExchangeBermGradient(ar, conditions.slope.bermGradient);
    ar.Exchange(conditions.slope.bermWidth);
    conditions.SerializeDaylight(ar);
}

void CHaidoKimenTaka::Serialize(CArchive& ar) {
    CHaidoBase::Serialize(ar);
    SteppedSlope& slope = conditions.slope;
    // The sweep stands last, where the studies of slope height and gradient store the flat
    // elevation.
    ar.Exchange(slope.gradient, slope.height, slope.flatWidth, conditions.sweep);
}

void CHaidoKimenHaba::Serialize(CArchive& ar) {
    CHaidoBase::Serialize(ar);
    SteppedSlope& slope = conditions.slope;
    ar.Exchange(slope.gradient, slope.height);
    conditions.SerializeFlatInput(ar);
    ar.Exchange(slope.flatX, slope.flatElevation, conditions.sweep);
}

void CHaidoNoriTaka::Serialize(CArchive& ar) {
    CHaidoBase::Serialize(ar);
    SteppedSlope& slope = conditions.slope;
    // The sweep takes the place of the height.
    ar.Exchange(slope.gradient, conditions.sweep, slope.flatWidth, slope.flatElevation);
}

void CHaidoNoriKoubai::Serialize(CArchive& ar) {
    CHaidoBase::Serialize(ar);
    SteppedSlope& slope = conditions.slope;
    // The sweep takes the place of the gradient.
    ar.Exchange(conditions.sweep, slope.height, slope.flatWidth, slope.flatElevation);
}
