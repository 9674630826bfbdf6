#pragma once

#include <optional>
#include <span>

#include "platform/input/geometry/profile.h"
#include "platform/input/model/case_settings.h"

class CShape;
class CSlice;
struct SideLevels;
class CSpWaterLevel;
struct SlidingMass;

/// The method of slices on which a reservoir method builds; none for a code outside the six.
std::optional<Formula> ReservoirBaseFormula(ReservoirMethod method);

/// Whether the method takes the reservoir surface as its reference (even codes) rather than the fill-dam form.
bool IsStandardWaterSurface(ReservoirMethod method);

/// The water line in the slope at a stage, as docs/formulas.md derives it: never below the reservoir, held at the
/// ground above it, and during a drawdown the residual share of the water between the line before and the steady
/// line, or the residual water-level line. `water` is the case's groundwater line (null for a dry slope). Empty when
/// the ground has no extent or the reservoir level is not set.
Profile ReservoirWaterLine(const ReservoirSetting& stage, const CShape& ground, const CSpWaterLevel* water);

/// Turns a mass sliced under ReservoirWaterLine into the one that the method calculates: the standard water surface
/// weighs the soil under the reservoir submerged and counts only the pore pressure above the reservoir; the fill-dam
/// form adds the ponded water on the slices and its thrust on the ends of the mass. `slices` are those of `mass`.
void ApplyReservoir(const ReservoirSetting& stage, double waterUnitWeight, std::span<const CSlice> slices,
                    SlidingMass& mass);
/// The same, with the ground at the two sides of each slice of `mass` in place of the slices.
void ApplyReservoir(const ReservoirSetting& stage, double waterUnitWeight, std::span<const SideLevels> tops,
                    SlidingMass& mass);
