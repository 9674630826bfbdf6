#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/base/text.h"
#include "platform/input/geometry/point.h"
#include "platform/input/geometry/profile.h"
#include "platform/input/geometry/segment.h"
#include "platform/input/shapes/shape_kind.h"

class CDxfSave;

/// Lines that are no farther apart than this (m) lie on each other: coordinates are entered to the millimetre.
inline constexpr double kOnLineDistance = 0.001;

/// How a terrain differs from the one before the works.
enum class TerrainChange { Cut = 0, Fill = 1 };

/// The point of a shape that is nearest to a given one.
struct NearPoint {
    CDPoint point;
    double distance = 0.0;
    int index = 0;  ///< Of the segment (GetOnlineNear) or of the vertex (FindNearPoint); the first on a tie.
};

/// The two ends of a stretch of a line; not set when there is no such stretch.
struct LineStretch {
    CDPoint left;
    CDPoint right;
};

/// A named polyline, and the base of everything that is drawn in a section.
///
/// It may run in either direction, repeat points, have vertical steps, be empty or hold points that are not set;
/// the queries skip those points and their segments. A query without an answer gives the not-set value, a point
/// A point at which one line meets another (CShape::GetCrossX).
struct ShapeCrossing {
    CDPoint point;
    int segment = -1;  ///< Of the line asked.

    bool operator==(const ShapeCrossing&) const = default;
};

/// that is not set or an empty optional. On a line whose x never turns back, a query at an x takes logarithmic time.
class CShape {
public:
    CShape() = default;
    explicit CShape(std::vector<CDPoint> points);
    CShape(const CShape&) = default;
    CShape(CShape&&) = default;
    CShape& operator=(const CShape&) = default;
    CShape& operator=(CShape&&) = default;
    virtual ~CShape() = default;

    virtual ShapeKind WhatKind() const { return ShapeKind::Plain; }

    /// A deep copy of the shape's own class. Where the class is known, copy by value instead.
    virtual std::unique_ptr<CShape> Copy() const;

    const CString& GetName() const { return m_name; }
    void SetName(CString name) { m_name = std::move(name); }

    // Points. An index outside the shape throws std::out_of_range.

    int GetSize() const { return static_cast<int>(m_points.size()); }
    bool IsEmpty() const { return m_points.empty(); }
    const CDPoint& GetAt(int index) const { return m_points.at(static_cast<std::size_t>(index)); }
    const std::vector<CDPoint>& GetPoints() const { return m_points; }

    /// The points without those that are not set.
    std::vector<CDPoint> GetValidPoints() const;
    /// Whether `other` holds exactly these points, in this order.
    bool IsSamePoints(const CShape& other) const { return m_points == other.m_points; }

    /// Segment i runs from point i to the next one, on a polygon also from the last to the first.
    int GetSegmentCount() const;
    Segment GetSegment(int index) const;

    /// The arc from point `index` to the next one; null where that segment is straight or there is none.
    virtual const CArc* GetArcFromPointIndex(int index) const;
    /// The arc of the first segment whose ends are set and that lies over x; null where that segment is straight or
    /// none lies over it.
    const CArc* GetArc(double x) const;

    void Add(const CDPoint& point) { InsertAt(GetSize(), point); }
    void Add(double x, double y) { Add(CDPoint(x, y)); }
    virtual void InsertAt(int index, const CDPoint& point);
    virtual void RemoveAt(int index);
    virtual void SetAt(int index, const CDPoint& point);
    void RemoveAll() { SetPoints({}); }

    /// Replaces the points, joined by straight segments. The name stays.
    virtual void SetPoints(std::vector<CDPoint> points);
    void CopyPoints(const CShape& source) { SetPoints(source.m_points); }

    virtual void Reverse();

    /// Reverses the line when its first point lies right of its last.
    void LeftToRight();

    /// Orders the points by their distance from `reference`, those that are not set last.
    void Sort(const CDPoint& reference);
    void SortX(bool descending = false);
    /// By elevation; points of one elevation keep their order.
    void SortY(bool descending = false);

    /// Removes each point that is closer than `tolerance` to the point kept before it.
    void DelSamePoint(double tolerance = kSamePointDistance);

    /// Moves both ends outward by `length`, each away from the nearest point that differs from it.
    void StretchEnds(double length);

    // Extent

    /// The leftmost and the rightmost point; of several, the highest.
    CDPoint Left() const;
    CDPoint Right() const;

    /// The highest and the lowest point, which on an arc need not be a vertex; of several, the first.
    CDPoint Top() const;
    CDPoint Bottom() const;

    /// Whether the right end lies higher than the left end.
    virtual bool IsRightUpper() const;

    /// The range of x that the shape covers.
    std::optional<ValueRange> GetShapeRange() const;
    double GetLength() const;

    // Elevations and abscissae

    /// The elevation at x; the highest where there are several.
    double GetY(double x) const { return GetMaxY(x); }
    double GetMaxY(double x) const;
    double GetMinY(double x) const;

    /// The first elevation at x in point order, from point `start` on.
    std::optional<double> GetNextY(double x, int start = 0) const;

    /// The first x, in point order, at which the line has elevation y: anywhere, or between two abscissae.
    double GetX(double y) const;
    double GetX(double y, double x1, double x2) const;
    std::optional<double> GetNextX(double y, int start = 0) const;

    /// Every x at which the line has elevation y, ascending and each once; of a level stretch, its vertices.
    std::vector<double> GetAllX(double y) const;
    double GetMinX(double y) const;
    double GetMaxX(double y) const;

    /// The lowest and the highest elevation between two abscissae; a bound that is not set is the line's own end.
    double GetMinimumHeight(double leftX = kNotSet, double rightX = kNotSet) const;
    double GetMaximumHeight(double leftX = kNotSet, double rightX = kNotSet) const;

    /// The part between two abscissae, given in either order, as straight segments in this line's point order. With x1
    /// not set it reaches to the left end, with x2 not set to the right end.
    CShape GetShapePointRange(double x1, double x2) const;

    /// The line seen from above, from left to right; empty when it covers no stretch of x. Arcs count as chords.
    Profile GetUpperOutline() const;

    // Crossings and distances

    /// Where the segment from-to first meets the line; an end may stop short by `tolerance`. A segment that starts
    /// on the line gives the first meeting after it has left the line, and `from` itself when there is none.
    std::optional<CDPoint> GetCrossPoint(const CDPoint& from, const CDPoint& to, double tolerance) const;

    /// Where the ray from `from` first meets the line, its start included. Degrees count counter-clockwise from +x.
    std::optional<CDPoint> GetCrossPoint(const CDPoint& from, double directionDegrees, double tolerance) const;

    /// Every point at which the segment from-to meets the line, each once, ordered from `from`.
    std::vector<CDPoint> GetCrossPointList(const CDPoint& from, const CDPoint& to, double tolerance = 0.0) const;

    /// The same for a segment that may be an arc. Against an arc, this line's own arcs count as chords.
    std::vector<CDPoint> GetCrossPointList(const Segment& segment, double tolerance = 0.0) const;

    /// Where this line meets another, in this line's order, each meeting once, with the index of this line's segment
    /// that holds it (the first, where it lies on a vertex). Against an arc, this line's own arcs count as chords.
    std::vector<ShapeCrossing> GetCrossX(const CShape& other) const;

    /// The meeting with the segment from-to that is nearest to `from`, which may be `from` itself.
    std::optional<CDPoint> CheckCross(const CDPoint& from, const CDPoint& to) const;

    /// The nearest point on the line, and the nearest vertex.
    std::optional<NearPoint> GetOnlineNear(const CDPoint& point) const;
    std::optional<NearPoint> FindNearPoint(const CDPoint& point) const;
    /// The index of the first vertex that is `point` itself (CDPoint equality); -1 when there is none.
    int FindJustPoint(const CDPoint& point) const;
    bool IsOnLine(const CDPoint& point, double tolerance = kOnLineDistance) const;

    // Moving

    /// Moves every point that is set by (dx, dy) m; an arc moves with its ends.
    virtual void ShiftShape(double dx, double dy);
    /// Turns every point that is set by `angle` radians counter-clockwise about the point (centreX, centreY); an arc
    /// turns with its ends.
    virtual void RotateShape(double angle, double centreX, double centreY);

    // Two lines compared

    /// Whether both have the same points in the same order.
    bool CompareCoord(const CShape& other) const { return m_points == other.m_points; }

    /// Where this line first leaves `other` and where it last comes back to it, seen from the left. A line that is
    /// off `other` at one of its ends gives that end.
    LineStretch GetShapeNotOverlapRange(const CShape& other) const;

    /// Whether this line is nowhere higher (Cut) or nowhere lower (Fill) than `before`, by more than
    /// kOnLineDistance. False when the two have no stretch of x in common.
    bool IsShapeInclusiveRelation(const CShape& before, TerrainChange change) const;

    // Output

    /// The points of a polyline that follows the shape, with its arcs divided into short chords.
    std::vector<CDPoint> GetDrawingPoints() const;

    /// Writes the shape on the writer's current layer and in its current line style; false when that fails.
    virtual bool DXFSave(CDxfSave& dxf, const ViewInf& view) const;

    virtual void Serialize(CArchive& ar);

protected:
    /// Whether the last point is joined to the first.
    virtual bool IsClosed() const { return false; }

private:
    /// Calls visit(segment, index), in point order, for the segments that reach into the x range and have both ends
    /// set. A single point counts as a segment without length.
    template <class Visit>
    void VisitSegments(ValueRange range, Visit visit) const;

    std::optional<ValueRange> GetRangeYAt(double x) const;

    /// The abscissae at elevation y in point order, from point `start` on.
    std::vector<double> FindAllX(double y, int start) const;

    /// Adds `weight` to the count that the step from point `index` to the next belongs to.
    void CountStep(int index, int weight);

    CString m_name;
    std::vector<CDPoint> m_points;
    int m_stepsRight = 0;  ///< How many steps from a point to the next go right.
    int m_stepsLeft = 0;   ///< How many go left. With either count 0 the line is ordered by x.
};

/// The name of a shape that may be missing.
inline CString NameOf(const CShape* shape, const CString& whenMissing = {}) {
    return shape ? shape->GetName() : whenMissing;
}
