#pragma once

#include <cmath>
#include <concepts>
#include <optional>
#include <vector>

#include "platform/base/not_set.h"
#include "platform/base/point_2d.h"

class CArchive;
class ViewInf;
struct CPoint;

/// Points closer than this (m) are the same point.
inline constexpr double kSamePointDistance = 0.0001;

/// The allowance (m) for what arithmetic and the cutting of polygons do to a coordinate.
inline constexpr double kRoundOff = 1e-7;

/// No coordinate of a section is larger than this (m).
inline constexpr double kMaxCoordinate = 1e9;

/// A point of the section in metres, x to the right and y up. A new point is not set.
struct CDPoint {
    double x = kNotSet;
    double y = kNotSet;
    int flag = 0;  ///< Free for the point's owner; no geometry reads it.

    constexpr CDPoint() = default;
    constexpr CDPoint(double px, double py) : x(px), y(py) {}

    /// Takes the coordinates of a device point. A template, so that `p = {x, y}` stays unambiguous.
    template <std::same_as<CPoint> DevicePoint>
    CDPoint& operator=(const DevicePoint& point) {
        return *this = CDPoint(point.x, point.y);
    }

    /// Whether both coordinates are set. A number that was computed from the not-set value is not set either.
    bool IsValidPoint() const { return std::abs(x) <= kMaxCoordinate && std::abs(y) <= kMaxCoordinate; }
    void ResetPoint() { *this = CDPoint(); }

    /// Sets both coordinates and keeps the flag.
    void SetPoint(double px, double py) {
        x = px;
        y = py;
    }
    void GetElement(double& px, double& py) const {
        px = x;
        py = y;
    }
    int GetFlag() const { return flag; }
    void SetFlag(int value) { flag = value; }

    /// True when the points are closer than kSamePointDistance; the flags are not compared.
    bool operator==(const CDPoint& other) const { return std::hypot(x - other.x, y - other.y) < kSamePointDistance; }
    CDPoint operator+(const CDPoint& other) const { return {x + other.x, y + other.y}; }
    CDPoint operator-(const CDPoint& other) const { return {x - other.x, y - other.y}; }
    CDPoint operator*(double factor) const { return {x * factor, y * factor}; }
    CDPoint operator/(double divisor) const { return {x / divisor, y / divisor}; }

    /// Marks the point with a small square, larger and red when highlighted. A point that is not set is not drawn.

    /// Loading throws for a coordinate that is neither the not-set value nor within kMaxCoordinate.
    void Serialize(CArchive& ar);
};

/// A closed interval of numbers.
struct ValueRange {
    double low = 0.0;
    double high = 0.0;

    /// The bounds may come in either order.
    static ValueRange Between(double a, double b) { return a < b ? ValueRange{a, b} : ValueRange{b, a}; }

    double Length() const { return high - low; }
    bool Contains(double value, double tolerance = 0.0) const {
        return value >= low - tolerance && value <= high + tolerance;
    }
};

/// Widens a range to hold the value, or starts it there.
void Include(std::optional<ValueRange>& range, double value);

/// A point of a graph with three axes.
struct Point3D {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

/// A straight line of a graph.
struct Line2D {
    Point2D start;
    Point2D end;
};

/// The points of a curve of a graph.
class Point2DArray : public std::vector<Point2D> {
public:
    using vector::vector;

    /// The least and the greatest y of the defined points; empty when there is none.
    std::optional<ValueRange> GetRangeY() const;
};

/// The distance between two points.
inline double Hypot(const CDPoint& a, const CDPoint& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

/// The point `length` beyond `to` on the line from `from` through `to`; `to` itself when the two coincide.
CDPoint StretchPrimitive(const CDPoint& from, const CDPoint& to, double length);

/// Whether `value` lies between two bounds, given in either order, or within `tolerance` of them.
bool IsRangeValue(double value, double bound1, double bound2, double tolerance = 0.0);
