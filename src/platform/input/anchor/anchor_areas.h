#pragma once

#include <vector>

#include "platform/input/anchor/anchor.h"
#include "platform/input/geometry/polyline_path.h"

class CShape;

/// The ground line as a path from its lower end to its upper end, so that a positive distance along it climbs.
PolylinePath UphillPath(const CShape& ground);

/// One slope range in which anchors or geotextile layers are laid at a vertical spacing.
struct CAnchorHaitiArea {
    CDPoint upper;  ///< The end of the slope polyline with the larger y.
    CDPoint lower;
    int groundLine = 0;            ///< 0 "単線", 1 "連続線"
    int referencePoint = 1;        ///< 0 "上端", 1 "下端"
    int count = -1;                ///< Elements to lay; -1 not given.
    double firstOffset = kNotSet;  ///< Vertical distance of the first element from the reference point (m).
    double spacing = kNotSet;      ///< Vertical spacing (m).
    std::vector<CDPoint> slope;    ///< The face from the upper end down.
    std::vector<CAnchor> anchors;  ///< In order from the reference point.

    /// The point of the face at elevation y; not set outside it.
    CDPoint PointAtElevation(double y) const;
    /// The point of the face at x; not set outside it.
    CDPoint PointAtX(double x) const;
    double SlopeLength() const;
    double SlopeHeight() const;

    /// Whether placement and elements are the same as the other's.
    bool IsSameHaitiAnchor(const CAnchorHaitiArea& other) const { return *this == other; }
    void Init() { *this = {}; }

    bool operator==(const CAnchorHaitiArea&) const = default;
    void Serialize(CArchive& ar);
};

/// The placement ranges of a design, which own its anchors or layers.
class CAnchorHaitiAreaArray {
public:
    int GetSize() const { return static_cast<int>(m_areas.size()); }
    CAnchorHaitiArea* GetAt(int index);
    const CAnchorHaitiArea* GetAt(int index) const;
    void SetSize(int count) { m_areas.resize(static_cast<std::size_t>(std::max(count, 0))); }
    void Add(CAnchorHaitiArea area) { m_areas.push_back(std::move(area)); }

    /// Replaces the list's content with every element of every range, ranges in order; returns the count.
    int GetFullAreaAnchor(CAnchorArray& out);
    /// The same, for reading.
    std::vector<const CAnchor*> AllAnchors() const;

    /// Lays the elements of every range from its settings, each a copy of `model` at its place (ranges whose
    /// settings are incomplete are left empty). Ids run from 1 over all ranges. Free lengths that were typed survive
    /// when an element of the same range and position existed.
    void CreateAnchorData(const CAnchor& model);

    /// Lays the elements of one range again.
    void CreateAnchorData(int range, const CAnchor& model);

    /// Adds a copy of the element at `position` of the range (or of `model` when the range is empty) before it and
    /// returns it; null for a range that does not exist.
    CAnchor* AddAnchor(int range, int position, const CAnchor& model);
    bool DeleteAnchor(const CAnchor* anchor);

    /// Places an element of the range again after one quantity was edited: 4 its distance from the reference point,
    /// 6 its x, 7 its y. The head goes onto the face, the distance follows from it, and the range's first distance and
    /// the spacings of its elements follow from the distances. Then the element is rebuilt.
    void RemakeAnchorHaiti(int range, CAnchor* anchor, int code, bool risesToRight);

    /// The inner end from head, angle and length: into the slope, to the right where it rises to the right.
    void RemakeAnchorBuild(int range, CAnchor* anchor, bool risesToRight);

    /// Brings the placement of `source` in: ranges and positions, keeping this design's force settings where an
    /// element of the same range and position exists.
    void Consistency(const CAnchorHaitiAreaArray& source);

    int NextId() const;

    bool operator==(const CAnchorHaitiAreaArray&) const = default;
    void Serialize(CArchive& ar);

private:
    std::vector<CAnchorHaitiArea> m_areas;
};

/// One placement range of the simplified checks and, after the calculation list is built, its anchors. The range
/// is the stretch of the ground between its two ends; distances in it are measured along the ground.
class CAnchorStepInfo {
public:
    CDPoint start;  ///< One end of the range on the face.
    CDPoint end;
    double firstOffset = kNotSet;  ///< Distance along the ground of the first anchor below the upper end (m).
    double pitch = kNotSet;        ///< Distance along the ground between neighbouring anchors (m).
    int count = -1;

    bool IsEmpty() const { return !start.IsValidPoint() && !end.IsValidPoint() && count < 0; }
    /// The spans between the anchors of the range, count − 1: 0 for a single anchor, negative while it has none.
    int GetSpanTotal() const { return count - 1; }
    /// Both ends, a positive count and, for more than one anchor, a positive pitch.
    bool IsValidData() const;
    /// The vertical range of the placement: (lower y, upper y); not set when the ends are not.
    std::pair<double, double> GetAnchorPlaceRange() const;
    void DeleteData() { *this = {}; }
    void Copy(const CAnchorStepInfo& source) { *this = source; }

    /// The heads of the range's anchors, from the upper end down along `ground` (along the straight line between the
    /// ends without one): the first firstOffset below it, the others pitch apart, as many as the range holds. Empty
    /// for a range that is not valid.
    std::vector<CDPoint> HeadsOn(const CShape* ground) const;

    int GetSize() const { return static_cast<int>(m_anchors.size()); }
    /// The i-th anchor; null for a negative index (the caller keeps i below GetSize).
    CAnchor* GetAt(int index) const { return index < 0 ? nullptr : m_anchors[static_cast<std::size_t>(index)]; }
    void SetAnchors(std::vector<CAnchor*> anchors) { m_anchors = std::move(anchors); }

    void Serialize(CArchive& ar);

private:
    std::vector<CAnchor*> m_anchors;  ///< Borrowed from the calculation list; not stored.
};
