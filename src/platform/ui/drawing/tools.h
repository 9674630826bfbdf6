#pragma once

#include "platform/base/color.h"

namespace ui {

enum class PenStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Null = 5 };

/// A hatch leaves what lies between its lines visible. The forward diagonal falls from left to right.
enum class BrushStyle { Solid, Null, Horizontal, Vertical, ForwardDiagonal, BackwardDiagonal, Cross, DiagonalCross };

enum class FontFace { Gothic, Mincho };

}  // namespace ui

/// How lines and outlines are drawn.
struct CPen {
    ui::PenStyle style = ui::PenStyle::Solid;
    double width = 1.0;  ///< Logical units. No line is thinner than one pixel, so 0 gives the thinnest.
    COLORREF color = kBlack;

    static constexpr CPen Solid(COLORREF color, double width = 1.0) { return {ui::PenStyle::Solid, width, color}; }
    static constexpr CPen Dotted(COLORREF color) { return {ui::PenStyle::Dot, 0.0, color}; }
    static constexpr CPen Null() { return {.style = ui::PenStyle::Null}; }
};

/// How closed figures are filled.
struct CBrush {
    COLORREF color = kWhite;
    ui::BrushStyle style = ui::BrushStyle::Solid;

    static constexpr CBrush Null() { return {.style = ui::BrushStyle::Null}; }
};

/// How text is written. Text is never mirrored, whichever way the axes run.
struct CFont {
    double height = 12.0;  ///< Character height in logical units. The sign is ignored; 0 gives 12 pixels.
    ui::FontFace face = ui::FontFace::Gothic;
    bool bold = false;
    double angle = 0.0;  ///< Degrees, anticlockwise as seen.
};
