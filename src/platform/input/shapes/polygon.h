#pragma once

#include "platform/base/color.h"
#include "platform/input/shapes/shape.h"

/// A closed, painted shape. Its last point is joined to its first, which need not be repeated.
class CPolygon : public CShape {
public:
    using CShape::CShape;

    std::unique_ptr<CShape> Copy() const override;

    COLORREF GetPaintColor() const { return m_paintColor; }
    void SetPaintColor(COLORREF color) { m_paintColor = color; }

    /// The area in m2, whichever way round the points run.
    double GetArea() const;

    /// The area (m2) that this polygon shares with `other`.
    double GetOverlapArea(const CPolygon& other) const;

    /// Whether the point lies inside or on the outline.
    bool Contains(const CDPoint& point) const;

    /// A point at which the outline crosses itself. Parts that only touch, like the seam to a hole, do not cross.
    std::optional<CDPoint> FindSelfCrossing() const;

    void Serialize(CArchive& ar) override;

protected:
    bool IsClosed() const override { return true; }

private:
    COLORREF m_paintColor = 0;
};
