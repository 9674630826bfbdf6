#pragma once

class CCalcResArray;
class CCase;
class FillProperties;
struct StudyContext;

/// Registers a variant of the planned case (the working case of the context) in which all that lies above the ground of
/// `existing` is of the given fill, and the slip surface is extended through it by the fill's settings.
///
/// This is how the fill properties reach a check: its stages take their soils from the planned case and nowhere else.
/// False when the user cancels or, with a message, when no slip surface fits.
bool RegisterPlannedFill(const StudyContext& context, const CCase& existing, const FillProperties& fill,
                         CCalcResArray& registered);
