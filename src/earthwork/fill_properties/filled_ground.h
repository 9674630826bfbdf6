#pragma once

#include <optional>

#include "common/study/slip_pieces.h"

class FillProperties;
struct CPlan;

/// Cuts and fills the case's strata to the trial's profile and makes the result the trial's topography. Every body of
/// fill gets the fill's soil as it is now: the trial keeps that soil, like its results, when the fill is changed later.
///
/// Returns what is left of the case's slip surface under that ground, extended through the fill by its settings. Empty
/// when there is no connected new ground or the surface does not fit the old one. The case must have both.
std::optional<SlipPieces> BuildFilledGround(CPlan& trial, const StudyContext& context, const FillProperties& fill);
