#pragma once

#include <optional>
#include <vector>

#include "platform/input/shapes/shape.h"
#include "platform/input/shapes/strength_type.h"

class CSlideDrawObj;
class CSpSlideFace;
class CSpTopograph;
struct SlideHalves;

/// The course along which an end of a slip surface that lies underground is extended to the ground.
enum class StretchShape {
    None = -1,           ///< It is not extended, so the surface cannot be fitted.
    OwnDirection = 0,    ///< Straight on; an arc follows its circle and, once that is vertical, goes straight up.
    FromHorizontal = 2,  ///< Outward and up, at the angle above the horizontal.
    FromEndSegment = 3,  ///< The direction of the end segment, turned upward by the angle.
};

/// How one end of a slip surface is extended.
struct StretchEnd {
    StretchShape shape = StretchShape::OwnDirection;
    double angle = kNotSet;                               ///< Degrees. The extension is never steeper than vertical.
    std::optional<StrengthType> strength = std::nullopt;  ///< Empty: that of the end segment.

    bool operator==(const StretchEnd&) const = default;
};

/// How the upper (head) and the lower (toe) end of a slip surface are extended.
struct StretchParam {
    StretchEnd head = {};
    StretchEnd toe = {};

    bool operator==(const StretchParam&) const = default;
};

/// What a slip surface and its fitted pieces share: a line of straight segments and true arcs, each with a strength
/// type. Segments that the operations of CShape add are straight and take the strength type of their neighbour, or
/// StrengthType::Stratum when there is none.
class CSlideLine : public CShape {
public:
    /// The number of strength types, one for each segment.
    int GetStrengthSize() const { return static_cast<int>(m_courses.size()); }
    StrengthType GetStrengthType(int segment) const;
    void SetStrengthType(int segment, StrengthType type);
    void SetFullareaStrengthType(StrengthType type);

    /// The type that all segments have; empty when they are mixed or there are none.
    std::optional<StrengthType> GetFullareaStrengthType() const;

    /// Whether a segment is upright to within the precision of coordinates. Such a face parts and does not shear, so
    /// its strength type has no effect.
    bool IsFreeFace(int segment) const;

    /// Whether any segment shears with this strength.
    bool HasStrengthType(StrengthType type) const;

    /// Whether any segment shears with the back-calculated strength, with or without its cohesion.
    bool IsIncludeRev() const;
    /// Whether any segment shears with specified strength 0 or 1.
    bool IsIncludeSiteiti(int which) const;
    /// Whether any segment shears with the strength of the strata, with or without its cohesion.
    bool IsIncludeTisoti() const;

    /// A mass slides towards its lower end. A part of a larger slide may have a toe as high as its head, or higher, so
    /// it is told on which side the head is. Its own parts and fitted pieces keep that.
    void FixDirection(bool risesToRight) { m_risesToRight = risesToRight; }
    bool HasFixedDirection() const { return m_risesToRight.has_value(); }

    /// Whether the head is on the right.
    bool IsRightUpper() const override;

    const CArc* GetArcFromPointIndex(int index) const override;

    /// The arc of the first segment that has one; null when all are straight.
    const CArc* GetFirstArc() const;

    /// Whether all segments are arcs of one circle.
    bool IsSingleArc() const;

    /// Appends a point, reached by a straight segment of the given strength.
    void AddNewPoint(const CDPoint& point, StrengthType strength);

    /// Puts a point before the first, joined to it by a straight segment of the given strength.
    void InsertNewPoint(const CDPoint& point, StrengthType strength);

    /// Appends a point, reached along the lower half of a circle on which it and the last point lie.
    void AddArcPoint(const CDPoint& point, const CDPoint& centre, double radius, StrengthType strength);

    /// Appends the part of another line's segment that runs from `from` to `to`. `from` is only added to an empty line.
    void AddPart(const CSlideLine& source, int segment, const CDPoint& from, const CDPoint& to);

    void InsertAt(int index, const CDPoint& point) override;
    void RemoveAt(int index) override;
    void SetAt(int index, const CDPoint& point) override;
    void SetPoints(std::vector<CDPoint> points) override;
    void Reverse() override;
    /// The arcs' centres move with the points; their radii stay, and a turn adds its angle to their end angles.
    void ShiftShape(double dx, double dy) override;
    void RotateShape(double angle, double centreX, double centreY) override;

    /// The parts left and right of x; an arc is split.
    SlideHalves CutAtX(double x) const;

    /// Fits the surface to `ground`: what lies above the ground is trimmed off, and an end that lies deeper than
    /// kOnLineDistance is extended by the current stretch settings.
    ///
    /// Each piece runs from left to right and has both ends on the ground. The pieces are ordered from the head to the
    /// toe, so that the first is the same one in a mirrored section. A piece that cannot be brought to the ground is
    /// left out, and when that is the most prominent one (ArcProminence) there are no pieces at all.
    std::vector<CSlideDrawObj> CorrectSlideObj(const CShape& ground) const;

    bool DXFSave(CDxfSave& dxf, const ViewInf& view) const override;
    void Serialize(CArchive& ar) override;

protected:
    CSlideLine() = default;
    explicit CSlideLine(std::vector<CDPoint> points, StrengthType strength);

private:
    /// What a segment has beyond its two points.
    struct Course {
        std::optional<CArc> arc;
        StrengthType strength = StrengthType::Stratum;
    };

    /// Stores or loads the course of one segment; loading checks it against the segment's points.
    void SerializeCourse(CArchive& ar, int segment);

    std::vector<Course> m_courses;
    std::optional<bool> m_risesToRight;
};

/// Ranks the pieces of a circle that dips into the ground more than once: by the height between their ends, and level
/// ones by their width. A toe circle of a steep slope dips in again before the toe, widely and to no effect.
inline double ArcProminence(double width, double rise) {
    return std::abs(rise) + 0.001 * width;
}

/// A slip surface as the section holds it. It may end above or below the ground; CorrectSlideObj fits it.
class CSpSlideFace : public CSlideLine {
public:
    CSpSlideFace() = default;
    explicit CSpSlideFace(std::vector<CDPoint> points, StrengthType strength = StrengthType::Stratum);
    explicit CSpSlideFace(const CSlideLine& line) : CSlideLine(line) {}

    /// The lower half of a circle, trimmed to the ground; of several pieces, the most prominent (ArcProminence). An end
    /// that is still underground at the height of the centre rises vertically. Empty when the circle misses the
    /// ground or leaves the section at a side.
    static std::optional<CSpSlideFace> FromCircle(const CDPoint& centre, double radius, const CShape& ground,
                                                  StrengthType strength = StrengthType::Stratum);

    ShapeKind WhatKind() const override { return ShapeKind::SlideFace; }
    std::unique_ptr<CShape> Copy() const override;

    /// Takes the points, arcs, strength types and name of `source`.
    void CopySuberi(const CSpSlideFace& source) { *this = source; }

    /// The same line as a drawing object, not fitted to any ground.
    CSlideDrawObj CreateDrawObj() const;

    /// The settings of CorrectSlideObj, for the whole program. Change them through a ScopedStretchParam.
    static StretchParam GetStretchParam();
    static void SetStretchParam(const StretchParam& param);
};

/// A slip surface being worked on: a fitted piece, or a part of one.
class CSlideDrawObj : public CSlideLine {
public:
    CSlideDrawObj() = default;
    explicit CSlideDrawObj(const CSlideLine& line) : CSlideLine(line) {}

    ShapeKind WhatKind() const override { return ShapeKind::SlideDrawObj; }
    std::unique_ptr<CShape> Copy() const override;

    /// The same line as a slip surface, with its arcs and strength types.
    CSpSlideFace TransSpSlide() const { return CSpSlideFace(*this); }
};

/// The answer of CutAtX. Each half runs from left to right; a half without width is empty.
struct SlideHalves {
    std::optional<CSlideDrawObj> left;
    std::optional<CSlideDrawObj> right;
};

/// Puts stretch settings in force for a scope and the earlier ones back after it.
class ScopedStretchParam {
public:
    explicit ScopedStretchParam(const StretchParam& param) { CSpSlideFace::SetStretchParam(param); }
    ~ScopedStretchParam() { CSpSlideFace::SetStretchParam(m_saved); }
    ScopedStretchParam(const ScopedStretchParam&) = delete;
    ScopedStretchParam& operator=(const ScopedStretchParam&) = delete;

private:
    StretchParam m_saved = CSpSlideFace::GetStretchParam();
};
