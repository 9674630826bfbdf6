#pragma once

#include <optional>

class CDC;
struct CRect;
struct WaterWedge;

/// Sketches a slope with its water line, and that line raised and lowered: as a whole, or in a wedge that goes on as
/// the given one does.
void DrawTikaSuiiFigure(CDC& dc, const CRect& area, const std::optional<WaterWedge>& wedge);
