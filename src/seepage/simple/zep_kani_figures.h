#pragma once

class CDC;
struct CRect;

// The pictures of the simple setting of the seepage water level, drawn with the shared sketch.

/// A fill on a base drainage layer in a valley, with the water level entered inside it and joined to the existing one.
void DrawKaniSetteiFigure(CDC& dc, const CRect& area);
/// The joined water level rising steeply at the fill where the entered points stand high above the existing level.
void DrawKaniSteepJoinFigure(CDC& dc, const CRect& area);
/// The same fill with points entered beyond it as well, so that the level falls gradually towards the existing one.
void DrawKaniGradualJoinFigure(CDC& dc, const CRect& area);
