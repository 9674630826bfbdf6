#pragma once

namespace ui {

enum class HAlign { Left, Right, Center };
enum class VAlign { Top, Middle, Baseline, Bottom };

/// Which point of a text lies on the position it is written at.
struct TextAlign {
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
};

}  // namespace ui
