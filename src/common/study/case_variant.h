#pragma once

#include <optional>

#include "common/study/case_prompt.h"
#include "common/study/study_context.h"
#include "platform/calc/stability.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"

class CDC;

class CCalcResArray;

/// What a trial changes in the case that it starts from. Whatever is left empty is the case's own.
///
/// The same variant is calculated, drawn and registered, which is why a registered case gives its trial's Fs:
///
///     const CaseVariant drained{.waterLevel = loweredLine};
///     const double fs = EvaluateVariant(context, drained).result.fs;
///     RegisterVariant(context, drained, prompt, registeredCases);
struct CaseVariant {
    std::optional<CSpTopograph> topography = {};   ///< The whole new ground, with its strata.
    std::optional<CSpWaterLevel> waterLevel = {};  ///< A line without points stands for a dry slope.
    std::optional<CSpSlideFace> slipSurface = {};
    double crackX = kNotSet;  ///< Where the case's crack opens on the new ground; see FindMovedCrackX.
    /// The name from which the new water level's name is proposed; empty for that of the case's water level.
    CString proposedWaterLevelName = {};

    /// The shapes as the calculation takes them. They point into this variant.
    TrialShapes Shapes() const;
};

/// Fs, Pr and the slice totals of the variant, against the case's planned safety factors. The crack is moved in a copy
/// of the case, so there is never anything to give back.
Stability EvaluateVariant(const StudyContext& context, const CaseVariant& variant);

/// The x at which the case's crack crosses `newGround`; not set without a crack or a crossing.
double FindMovedCrackX(const StudyContext& context, const CShape& newGround);

/// The case's water level lowered to `newGround`, which may be a partial line. Empty when the case has no water level,
/// fitting is switched off or the lines do not overlap.
std::optional<CSpWaterLevel> FitWaterLevel(const CSpWaterLevel* waterLevel, const CShape& newGround);

/// Draws ground, slip surface and water level of the variant, and the case's loads laid on that ground.
/// DrawReservoirAndCrack completes the picture.
void DrawVariant(CDC& dc, const ViewInf& view, const StudyContext& context, const CaseVariant& variant);

/// Asks the user through `prompt` for the names of a new case and of the variant's shapes, has the host create that
/// case with these shapes active, and appends it to `registered`. False when the user cancels or, told by the prompt,
/// when the host refuses; nothing has been added then.
bool RegisterVariant(const StudyContext& context, CaseVariant variant, const CasePrompt& prompt,
                     CCalcResArray& registered);
