#pragma once

#include <span>

#include "platform/base/color.h"
#include "platform/input/geometry/point.h"

class CDC;
class ViewInf;
struct LabelledFigure;

// Figures in section coordinates, drawn through a view with the tools that the device context has selected.
void DrawLine(CDC& dc, const ViewInf& view, const CDPoint& from, const CDPoint& to);
void DrawPolyline(CDC& dc, const ViewInf& view, std::span<const CDPoint> points);
void DrawPolygon(CDC& dc, const ViewInf& view, std::span<const CDPoint> points);

/// Light lines across the view's area at the round values of both axes.
void DrawGrid(CDC& dc, const ViewInf& view);

/// A small square on a point, red and larger when highlighted; nothing for a point that is not set.
void DrawPoint(CDC& dc, const ViewInf& view, const CDPoint& point, bool highlight = false);

/// The strokes in `color`, and the label over its foot on white ground, of the same size at every scale.
void DrawFigure(CDC& dc, const ViewInf& view, const LabelledFigure& figure, COLORREF color);
