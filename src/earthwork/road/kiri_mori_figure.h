#pragma once

class CDC;
struct CRect;
struct RoadConditions;

/// Sketches a road on a hillside, half in cut and half on fill. Each half of the carriageway is inclined as the
/// conditions say, much exaggerated, and an arrow shows how the study moves the centre.
void DrawKiriMoriFigure(CDC& dc, const CRect& area, const RoadConditions& conditions);
