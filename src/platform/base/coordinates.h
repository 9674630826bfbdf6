#pragma once

#include <algorithm>
#include <type_traits>

namespace ui {

/// Any built-in number, so that `CPoint{column, 0.5}` needs no casts.
template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

}  // namespace ui

/// An extent or an offset in drawing units.
struct CSize {
    double cx = 0.0;
    double cy = 0.0;

    constexpr CSize() = default;
    constexpr CSize(ui::Arithmetic auto width, ui::Arithmetic auto height)
        : cx(static_cast<double>(width)), cy(static_cast<double>(height)) {}

    bool operator==(const CSize&) const = default;
};

/// A position in drawing units. Fractions are kept, so that a figure stays exact when it is enlarged or printed.
struct CPoint {
    double x = 0.0;
    double y = 0.0;

    constexpr CPoint() = default;
    constexpr CPoint(ui::Arithmetic auto atX, ui::Arithmetic auto atY)
        : x(static_cast<double>(atX)), y(static_cast<double>(atY)) {}

    constexpr CPoint operator+(CSize offset) const { return {x + offset.cx, y + offset.cy}; }
    constexpr CPoint operator-(CSize offset) const { return {x - offset.cx, y - offset.cy}; }
    constexpr CSize operator-(CPoint other) const { return {x - other.x, y - other.y}; }
    bool operator==(const CPoint&) const = default;
};

/// A rectangle in drawing units. Where y grows upwards, `top` exceeds `bottom` and the height is negative.
struct CRect {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    constexpr CRect() = default;
    constexpr CRect(ui::Arithmetic auto l, ui::Arithmetic auto t, ui::Arithmetic auto r, ui::Arithmetic auto b)
        : CRect(CPoint{l, t}, CPoint{r, b}) {}
    constexpr CRect(CPoint topLeft, CPoint bottomRight)
        : left(topLeft.x), top(topLeft.y), right(bottomRight.x), bottom(bottomRight.y) {}
    constexpr CRect(CPoint topLeft, CSize size) : CRect(topLeft, topLeft + size) {}

    /// The square that reaches `radius` to each side of `center`.
    static constexpr CRect Around(CPoint center, double radius) {
        return {center - CSize{radius, radius}, center + CSize{radius, radius}};
    }

    constexpr double Width() const { return right - left; }
    constexpr double Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint BottomRight() const { return {right, bottom}; }
    constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool IsRectEmpty() const { return left == right || top == bottom; }

    /// The same area with `left <= right` and `top <= bottom`.
    constexpr CRect Normalized() const {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }

    /// Every edge moved inwards (outwards for a negative distance), whichever way the axes run.
    constexpr CRect Deflated(double dx, double dy) const {
        const CSize inwards{left <= right ? dx : -dx, top <= bottom ? dy : -dy};
        return {TopLeft() + inwards, BottomRight() - inwards};
    }

    /// Whether the point lies inside or on the edge.
    constexpr bool PtInRect(CPoint point) const {
        const CRect area = Normalized();
        return area.left <= point.x && point.x <= area.right && area.top <= point.y && point.y <= area.bottom;
    }

    constexpr CRect operator+(CSize offset) const { return {TopLeft() + offset, BottomRight() + offset}; }
    bool operator==(const CRect&) const = default;
};
