#pragma once

class CDC;
struct CRect;
struct SteppedSlopeConditions;

/// Sketches a stepped fill at the toe of a slope that rises to the right. The swept dimension is marked, together with
/// the fill that another value of it would give, and so is what the construction finds.
void DrawMoridoFigure(CDC& dc, const CRect& area, const SteppedSlopeConditions& conditions);
