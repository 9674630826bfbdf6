#include "common/study/plan.h"

void CPlan::Evaluate(const StudyContext& context) {
    const Stability stability = EvaluateVariant(context, *this);
    result = stability.result;
    totals = stability.totals;
    state = TrialState::Calculated;
}

void CPlan::DropShapes() {
    topography.reset();
    waterLevel.reset();
    slipSurface.reset();
    profile = {};
}
