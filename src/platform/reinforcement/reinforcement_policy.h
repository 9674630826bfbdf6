#pragma once

class CAnchorData;
enum class AnchorCalcMode;

/// What sets one kind of reinforced check apart from the others, stated once. The anchor checks and the geotextile
/// check share the design, the element forces and the driver; these read their kind's policy and name no kind.
struct ReinforcementPolicy {
    /// The elements are layers laid in the fill rather than anchors drilled into the ground: before a check they take
    /// the fill's strength from the ground where the design asks for it, they are placed by the rules of layers, their
    /// anchorage takes the overburden of the section above them (and the case's surcharges the design keeps), and a
    /// rebuild of the design keeps their geometry as laid.
    bool layersInFill = false;
    /// All restraint is added to the resisting side, whatever formula the design names.
    bool restraintResists = false;
    /// Every element holds from the start: the check has no steps of installation, so whatever the check's mode, its
    /// details and reports count all elements in force.
    bool allInForce = false;
    /// The elements are drawn in a colour of their own, and a layer's free length lies level from its head.
    bool drawnAsLayers = false;
    /// The settings that the check offers no choice of, given to a design when its driver is made; null for none.
    void (*fixSettings)(CAnchorData& design) = nullptr;
};

/// The policy of the check run in `mode`.
const ReinforcementPolicy& PolicyOf(AnchorCalcMode mode);
/// The same for a design's stored mode; an unknown one is an anchor check.
const ReinforcementPolicy& PolicyOf(int calcMode);
/// Whether the check run in `mode` counts every element in force: the check after installation, and any whose policy
/// has no steps of installation.
bool AllInForce(AnchorCalcMode mode);
