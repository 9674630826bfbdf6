#pragma once

/// What a shape stands for. The codes also number the shape lists of a section.
enum class ShapeKind {
    Plain = -1,
    Topograph = 0,
    StratumLine = 1,
    WaterLevel = 2,
    SlideFace = 3,
    OverLoad = 4,
    Boring = 5,
    Stratum = 6,
    SlideDrawObj = 7,
};

/// The number of kinds other than Plain.
inline constexpr int kShapeKindCount = 8;
