#pragma once

#include <cmath>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/coordinates.h"
#include "platform/base/point_2d.h"

class CDC;

/// The part of a plane that a figure shows, and the pitch of its grid lines. The ends may come in either order.
struct GridInfo {
    double startX = 0.0;
    double startY = 0.0;
    double endX = 0.0;
    double endY = 0.0;
    double pitchX = 0.0;  ///< Between grid lines across; none where it is not positive.
    double pitchY = 0.0;  ///< Between grid lines upwards.

    void SetRangeX(double start, double end) {
        startX = start;
        endX = end;
    }
    void SetRangeY(double start, double end) {
        startY = start;
        endY = end;
    }
    void SetPitch(double x, double y) {
        pitchX = x;
        pitchY = y;
    }
    double GetWidthX() const { return std::abs(endX - startX); }
    double GetWidthY() const { return std::abs(endY - startY); }

    /// Whether the point lies inside the range or on its edge.
    bool IsPointInnerGrid(const Point2D& point) const;

    /// Where the grid lines stand: the multiples of the pitch inside the range, the edges included. An edge counts
    /// when it misses a multiple by no more than a millionth of the pitch, so that sums of decimal pitches still end
    /// on it.
    std::vector<double> GetGridLinesX() const;
    std::vector<double> GetGridLinesY() const;
};

/// Draws a graph of a plane into a rectangle of a device: the range of a `GridInfo` fills a share of the rectangle,
/// its grid and its labels are drawn there, and figures are given in the plane's own units.
///
///     figure.SetDrawRect(area);
///     figure.SetRange(grid);
///     figure.SetGraphArea(9.0, 95.0, 4.0, 90.0, true);
///     figure.SetObjectDC(&dc);
///     figure.DrawGridLines(false);
///     figure.DrawLines({0.0, 10.0}, {50.0, 10.0});
///
/// World y grows upwards and device y downwards. Figures in world units are clipped to the range; nothing is drawn
/// until a device context is set.
class CDrawFigureObject {
public:
    /// Where the figure is drawn. The context is borrowed: set null before it goes.
    void SetObjectDC(CDC* dc) { m_dc = dc; }

    /// The rectangle of the device, in its units, that the figure may use.
    void SetDrawRect(const CRect& rect);
    const CRect& GetDrawRect() const { return m_drawRect; }

    void SetRange(const GridInfo& range);
    const GridInfo& GetRange() const { return m_range; }

    /// The share of the drawing rectangle, in percent of its width from the left and of its height from the top, that
    /// the range fills. With `sameScale` a unit is as long across as upwards, and the range stands centred in that
    /// share, as large as it fits; otherwise it fills the share.
    void SetGraphArea(double left, double right, double top, double bottom, bool sameScale);
    /// Where the range lies on the device.
    const CRect& GetGraphRect() const { return m_graph; }

    /// A round step between grid lines for an axis of this length: the largest 1, 2 or 5 times a power of ten that is
    /// not more than a twentieth of it. 0 for a length that is not positive.
    static double GetStandardMemoriSize(double length);

    /// The step of the short marks between the grid lines, along the lower and the left edge; none where it is not
    /// positive.
    void SetMinorTick(double step) { m_minorTick = step; }
    void SetGridColor(COLORREF color) { m_gridColor = color; }
    void SetBackColor(COLORREF color) { m_backColor = color; }
    /// Whether the value of each grid line is written beside the lower and the left edge.
    void SetScaleLabels(bool on) { m_scaleLabels = on; }

    /// The device point of a world point, and the world point of a device point.
    CPoint wpXY(const Point2D& point) const;
    Point2D wpXY_1(const CPoint& point) const;

    /// Fills the range with the background colour and draws its grid lines, with lines at the minor step too when
    /// `minorLines` is set, then the frame, the minor marks and the labels.
    void DrawGridLines(bool minorLines) const;

    /// A straight line in world units with the pen of the device context. A point that is not set draws nothing.
    void DrawLines(const Point2D& from, const Point2D& to) const;
    void DrawLines(double x1, double y1, double x2, double y2) const { DrawLines({x1, y1}, {x2, y2}); }

    /// A rectangle of `size` pixels centred on a world point, outlined in the colour with the style of the present
    /// pen and not filled. It stands out of the range when the point does, so that a point at the edge stays marked.
    void DrawRectanglePixel(const Point2D& centre, CPoint size, COLORREF color) const;

private:
    void Layout();
    void DrawLabels() const;

    CDC* m_dc = nullptr;
    CRect m_drawRect;
    GridInfo m_range;
    double m_areaLeft = 0.0;
    double m_areaRight = 100.0;
    double m_areaTop = 0.0;
    double m_areaBottom = 100.0;
    bool m_sameScale = false;
    double m_minorTick = 0.0;
    COLORREF m_gridColor = RGB(224, 224, 224);
    COLORREF m_backColor = kWhite;
    bool m_scaleLabels = false;

    CRect m_graph;          ///< The range on the device, top above bottom.
    double m_scaleX = 1.0;  ///< Device units to a world unit.
    double m_scaleY = 1.0;
};
