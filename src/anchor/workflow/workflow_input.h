#pragma once

#include <vector>

#include "platform/reinforcement/anchor_driver.h"

// The input that the steps of the anchor workflow edit on one check and hand to the others, and the tests that tell
// whether an edit makes the results of a check stale. The dialogs of the steps call these; they open no window.

namespace anchor_workflow {

/// The calculation conditions that the three checks share: inclination mode, α, Fs formula and restraint effect.
/// The per-tier flag and the list choice stay with the check after installation; the others calculate from mode 3.
void CopyCalcConditions(const CAnchorData& from, CAnchorData& to);
bool IsCalcConditionChanged(const CAnchorData& now, const CAnchorData& backup);

/// The placement: the friction switch and the ranges with their anchors. Each check keeps its own force mode, T and
/// installation order of the anchors that stand where they stood.
void CopyPlacement(const CAnchorData& from, CAnchorData& to);
/// Whether the ranges, the friction switch or an anchor's geometry differ (position, αH and its switch included).
bool IsPlacementChanged(const CAnchorData& now, const CAnchorData& backup);

/// The tendon step's settings of the whole design (allowable-force flag, rank, × Tus, × Tys, Fs) and the anchors'
/// tendon values.
void CopyTendonSettings(const CAnchorData& from, CAnchorData& to);
/// Whether the tendon input differs from the backup, the allowable-force flag included.
bool IsTendonChanged(const CAnchorData& now, const CAnchorData& backup);
/// Whether a tendon edit makes the results of a check stale: it changed something and an anchor of that check takes
/// its force from the allowable force, or the allowable-force flag itself changed.
bool IsTendonResultStale(const CAnchorData& now, const CAnchorData& backup, const CAnchorData& check);

/// Whether the anchors' force modes, entered forces or (with `withOrder`) installation orders differ.
bool IsForceChanged(const CAnchorData& now, const CAnchorData& backup, bool withOrder);

/// Renumbers installation orders only when one exceeds the number of anchors: the numbered anchors become 1, 2, ...
/// in the order of their old numbers, and anchors without a number keep none.
void CorrectInstallationOrder(std::vector<CAnchor*>& anchors);

/// The installation order that typing `entered` into the row of `anchor` gives. A number outside 1 to the count is
/// refused and the anchor keeps its own; a number that another anchor holds is exchanged with it.
void EnterInstallationOrder(std::vector<CAnchor*>& anchors, CAnchor& anchor, int entered);

/// Numbers every anchor by the elevation of its head: from the lowest up (`bottomUp`) or from the highest down.
/// Anchors without a head come first in the rising order.
void NumberByElevation(std::vector<CAnchor*>& anchors, bool bottomUp);

/// The face of a range from its two ends: the straight line between them ("単線"), or the ground line between them
/// ("連続線"), an end more than 1 mm off the ground being moved to the ground at its x. The face runs from its higher
/// end down, and its ends become the range's. Without two ends the face is empty.
void MakeNorimenShape(CAnchorHaitiArea& range, const CShape* ground);

/// The anchors of all ranges of a design, in range order.
std::vector<CAnchor*> AllAnchors(CAnchorData& data);

/// tanφ from φ and φ from tanφ, rounded as the placement tables show them; not set from a value that is not.
double TanOfFriction(double phiDegrees);
double FrictionOfTan(double tanPhi);

}  // namespace anchor_workflow
