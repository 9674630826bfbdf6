#pragma once

struct SlipCircle;
class CAnchorDriver;

/// Calculates the first `count` anchors of the driver's calculation list on one circle, under the normal condition
/// (the seismic one for a case without it), so that the anchors hold the Po, β, nα, Ph and Ps that the circle's
/// result was made of; the others hold no result. False, with the anchors only located, when the circle cannot be cut
/// into slices.
bool CalculateAnchorsOnCircle(CAnchorDriver& driver, const SlipCircle& circle, int count);

/// The same on the case's own slip surface.
bool CalculateAnchorsOnSlipSurface(CAnchorDriver& driver, int count);
