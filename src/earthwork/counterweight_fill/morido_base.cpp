/*
 * Takes a fill trial from surface line to evaluated slide, each stage needing the one before, and
 * stores the conditions of the studies. The shared conditions come before a study's own, and the
 * order of the exchanges is the stored layout.
 */
#include "earthwork/counterweight_fill/morido_base.h"

#include "earthwork/fill_properties/filled_ground.h"
#include "platform/base/archive.h"
#include "platform/input/model/case.h"

void CMoridoBase::Calculate(CMorido& trial) const {
    const CSpTopograph* ground = Context().Ground();
    const CSpSlideFace* slipSurface = Context().SlipSurface();
    if (!ground || !slipSurface) {
        // Without ground or slip surface the trial keeps its state; only a fill that cannot be
        // built or covers the crack becomes Invalid.
        return;
    }
    if (!trial.Create(*ground, *slipSurface) || CoversCrack(trial.profile)) {
        trial.state = TrialState::Invalid;
        return;
    }
    const std::optional<SlipPieces> pieces = BuildFilledGround(trial, Context(), *Fill());
    if (!pieces || pieces->empty()) {
        return;
    }
    // Only the first piece is evaluated, even if the fill leaves several.
    trial.slipSurface = pieces->front();
    trial.volumes = GetCutPutW(*trial.topography, *ground);
    trial.Evaluate(Context());
}

bool CMoridoBase::CoversCrack(const CShape& fillSurface) const {
    const std::optional<CrackLine> crack = Context().Crack();
    // Strict at both ends: for a fill from 10 to 25, a crack top at 25 is not covered, one at 24.9
    // is.
    return crack && fillSurface.Left().x < crack->top.x && crack->top.x < fillSurface.Right().x;
}

void CMoridoBase::Serialize(CArchive& ar) {
    SteppedSlope& slope = conditions.slope;
    ar.Exchange(slope.bermWidth);
    ExchangeBermGradient(ar, slope.bermGradient);
    ar.Exchange(slope.flatElevation);
    conditions.SerializeDaylight(ar);
    ar.Exchange(slope.flatWidth);
}

void CMoridoTenbaTaka::Serialize(CArchive& ar) {
    CMoridoBase::Serialize(ar);
    ar.Exchange(conditions.slope.gradient, conditions.slope.height, conditions.sweep);
}

void CMoridoTenbaHaba::Serialize(CArchive& ar) {
    CMoridoBase::Serialize(ar);
    ar.Exchange(conditions.slope.gradient, conditions.slope.height);
    conditions.SerializeFlatInput(ar);
    ar.Exchange(conditions.slope.flatX, conditions.sweep);
}

void CMoridoNoriTaka::Serialize(CArchive& ar) {
    CMoridoBase::Serialize(ar);
    ar.Exchange(conditions.slope.gradient, conditions.sweep);
}

void CMoridoNoriKoubai::Serialize(CArchive& ar) {
    CMoridoBase::Serialize(ar);
    // The sweep comes first here, in the place where the other studies store the gradient.
    ar.Exchange(conditions.sweep, conditions.slope.height);
}
