#include "platform/reinforcement/reinforcement_policy.h"

#include "platform/reinforcement/anchor_data.h"

namespace {

constexpr ReinforcementPolicy kAnchors{};

// The geotextile check offers none of these: the force is the layer's own, α is found for each layer, all restraint is
// added to the resistance, and φ is the slip surface's.
void FixGeotextileSettings(CAnchorData& design) {
    design.designLoad = 0;
    design.inclinationMode = 3;
    design.perTier = 1;
    design.listChoice = 0;
    design.fsFormula = 1;
    design.frictionFromSlip = 1;
}

constexpr ReinforcementPolicy kGeotextile{
    .layersInFill = true,
    .restraintResists = true,
    .allInForce = true,
    .drawnAsLayers = true,
    .fixSettings = FixGeotextileSettings,
};

}  // namespace

const ReinforcementPolicy& PolicyOf(AnchorCalcMode mode) {
    return mode == AnchorCalcMode::Geotextile ? kGeotextile : kAnchors;
}

const ReinforcementPolicy& PolicyOf(int calcMode) {
    return PolicyOf(static_cast<AnchorCalcMode>(calcMode));
}

bool AllInForce(AnchorCalcMode mode) {
    return mode == AnchorCalcMode::AfterInstallation || PolicyOf(mode).allInForce;
}
