#pragma once

class CDC;
struct CRect;
struct SteppedSlopeConditions;

/// Sketches a stepped cut into a slope that rises to the right. The swept dimension is marked, together with the cut
/// that another value of it would give, and so is what the construction finds.
void DrawHaidoFigure(CDC& dc, const CRect& area, const SteppedSlopeConditions& conditions);
