#pragma once

class CDC;
struct CRect;
enum class ExtensionShape;

/// These sketch a fill over the toe or the head of a slide, and the slip surface going on through it in that shape.
void DrawToeExtensionFigure(CDC& dc, const CRect& area, ExtensionShape shape);
void DrawHeadExtensionFigure(CDC& dc, const CRect& area, ExtensionShape shape);
