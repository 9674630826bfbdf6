#include "platform/ui/drawing/draw_figure_object.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/ui/drawing/dc.h"

namespace {

constexpr COLORREF kFrameColor = RGB(160, 160, 160);
constexpr COLORREF kLabelColor = RGB(96, 96, 96);
constexpr double kLabelHeight = 11.0;
constexpr double kMinorMark = 4.0;  ///< Pixels.

/// The multiples of `pitch` from `start` to `end`, whichever is larger.
std::vector<double> MultiplesBetween(double start, double end, double pitch) {
    std::vector<double> lines;
    if (!(pitch > 0.0) || !std::isfinite(pitch) || !std::isfinite(start) || !std::isfinite(end)) {
        return lines;
    }
    const double low = std::min(start, end);
    const double high = std::max(start, end);
    const double slack = pitch * 1e-6;
    // Counted, not summed, so that the last line does not drift off a decimal pitch.
    const double first = std::ceil((low - slack) / pitch);
    const double last = std::floor((high + slack) / pitch);
    for (double k = first; k <= last; ++k) {
        lines.push_back(k * pitch);
    }
    return lines;
}

bool IsDrawable(const Point2D& point) {
    return isvalids(point.x) && isvalids(point.y) && std::isfinite(point.x) && std::isfinite(point.y);
}

/// Enough decimals to tell the grid lines of this pitch apart.
int DecimalsOf(double pitch) {
    return std::clamp(static_cast<int>(std::ceil(-std::log10(pitch) - 1e-9)), 0, 6);
}

}  // namespace

bool GridInfo::IsPointInnerGrid(const Point2D& point) const {
    return std::min(startX, endX) <= point.x && point.x <= std::max(startX, endX) &&
           std::min(startY, endY) <= point.y && point.y <= std::max(startY, endY);
}

std::vector<double> GridInfo::GetGridLinesX() const {
    return MultiplesBetween(startX, endX, pitchX);
}

std::vector<double> GridInfo::GetGridLinesY() const {
    return MultiplesBetween(startY, endY, pitchY);
}

void CDrawFigureObject::SetDrawRect(const CRect& rect) {
    m_drawRect = rect.Normalized();
    Layout();
}

void CDrawFigureObject::SetRange(const GridInfo& range) {
    m_range = range;
    Layout();
}

void CDrawFigureObject::SetGraphArea(double left, double right, double top, double bottom, bool sameScale) {
    m_areaLeft = left;
    m_areaRight = right;
    m_areaTop = top;
    m_areaBottom = bottom;
    m_sameScale = sameScale;
    Layout();
}

// An axis without width takes the scale of the other one, and of the same scale when both have none: a point then
// still lies on the device, where the range does.
void CDrawFigureObject::Layout() {
    const double w = m_drawRect.Width();
    const double h = m_drawRect.Height();
    const CRect area{m_drawRect.left + w * m_areaLeft / 100, m_drawRect.top + h * m_areaTop / 100,
                     m_drawRect.left + w * m_areaRight / 100, m_drawRect.top + h * m_areaBottom / 100};
    const double widthX = m_range.GetWidthX();
    const double widthY = m_range.GetWidthY();
    double sx = widthX > 0.0 ? std::abs(area.Width()) / widthX : 0.0;
    double sy = widthY > 0.0 ? std::abs(area.Height()) / widthY : 0.0;
    if (m_sameScale && sx > 0.0 && sy > 0.0) {
        sx = sy = std::min(sx, sy);
    }
    m_scaleX = sx > 0.0 ? sx : sy > 0.0 ? sy : 1.0;
    m_scaleY = sy > 0.0 ? sy : m_scaleX;
    const CPoint centre = area.CenterPoint();
    const CSize half{widthX * m_scaleX / 2, widthY * m_scaleY / 2};
    m_graph = {centre - half, centre + half};
}

double CDrawFigureObject::GetStandardMemoriSize(double length) {
    if (!(length > 0.0) || !std::isfinite(length)) {
        return 0.0;
    }
    const double most = length / 20;
    double power = std::pow(10.0, std::floor(std::log10(most)));
    // The logarithm of a power of ten may fall a hair to either side of the whole number.
    if (most / power >= 10.0 * (1 - 1e-12)) {
        power *= 10;
    } else if (most / power < 1.0 * (1 - 1e-12)) {
        power /= 10;
    }
    const double mantissa = most / power;
    const double round = mantissa >= 5.0 * (1 - 1e-12) ? 5.0 : mantissa >= 2.0 * (1 - 1e-12) ? 2.0 : 1.0;
    return round * power;
}

CPoint CDrawFigureObject::wpXY(const Point2D& point) const {
    const double lowX = std::min(m_range.startX, m_range.endX);
    const double lowY = std::min(m_range.startY, m_range.endY);
    return {m_graph.left + (point.x - lowX) * m_scaleX, m_graph.bottom - (point.y - lowY) * m_scaleY};
}

Point2D CDrawFigureObject::wpXY_1(const CPoint& point) const {
    const double lowX = std::min(m_range.startX, m_range.endX);
    const double lowY = std::min(m_range.startY, m_range.endY);
    return {lowX + (point.x - m_graph.left) / m_scaleX, lowY + (m_graph.bottom - point.y) / m_scaleY};
}

void CDrawFigureObject::DrawGridLines(bool minorLines) const {
    if (!m_dc) {
        return;
    }
    CDC& dc = *m_dc;
    dc.FillSolidRect(m_graph, m_backColor);
    const double lowX = std::min(m_range.startX, m_range.endX);
    const double highX = std::max(m_range.startX, m_range.endX);
    const double lowY = std::min(m_range.startY, m_range.endY);
    const double highY = std::max(m_range.startY, m_range.endY);
    const auto tools = dc.Select(CPen::Solid(m_gridColor), CBrush::Null());
    const auto across = [&](const std::vector<double>& xs) {
        for (const double x : xs) {
            dc.Line(wpXY({x, lowY}), wpXY({x, highY}));
        }
    };
    const auto upwards = [&](const std::vector<double>& ys) {
        for (const double y : ys) {
            dc.Line(wpXY({lowX, y}), wpXY({highX, y}));
        }
    };
    const std::vector<double> minorX = MultiplesBetween(lowX, highX, m_minorTick);
    const std::vector<double> minorY = MultiplesBetween(lowY, highY, m_minorTick);
    if (minorLines) {
        across(minorX);
        upwards(minorY);
    }
    across(m_range.GetGridLinesX());
    upwards(m_range.GetGridLinesY());
    dc.SelectObject(CPen::Solid(kFrameColor));
    dc.Rectangle(m_graph);
    for (const double x : minorX) {
        const CPoint at = wpXY({x, lowY});
        dc.Line(at, {at.x, at.y - kMinorMark});
    }
    for (const double y : minorY) {
        const CPoint at = wpXY({lowX, y});
        dc.Line(at, {at.x + kMinorMark, at.y});
    }
    if (m_scaleLabels) {
        DrawLabels();
    }
}

// A label that would run into the one before it is left out.
void CDrawFigureObject::DrawLabels() const {
    CDC& dc = *m_dc;
    const auto tools = dc.Select(CFont{.height = kLabelHeight});
    dc.SetTextColor(kLabelColor);
    const double gap = 4.0;
    double freeFrom = -1e300;
    for (const double x : m_range.GetGridLinesX()) {
        const CString text = FormatFixed(x, DecimalsOf(m_range.pitchX));
        const double width = dc.GetTextExtent(text).cx;
        const CPoint at = wpXY({x, 0.0});
        if (at.x - width / 2 >= freeFrom) {
            dc.TextOut({at.x, m_graph.bottom + 2}, text, {ui::HAlign::Center, ui::VAlign::Top});
            freeFrom = at.x + width / 2 + gap;
        }
    }
    double freeAbove = 1e300;
    for (const double y : m_range.GetGridLinesY()) {
        const CString text = FormatFixed(y, DecimalsOf(m_range.pitchY));
        const double height = dc.GetTextExtent(text).cy;
        const CPoint at = wpXY({0.0, y});
        if (at.y + height / 2 <= freeAbove) {
            dc.TextOut({m_graph.left - 3, at.y}, text, {ui::HAlign::Right, ui::VAlign::Middle});
            freeAbove = at.y - height / 2 - gap / 2;
        }
    }
}

void CDrawFigureObject::DrawLines(const Point2D& from, const Point2D& to) const {
    if (!m_dc || !IsDrawable(from) || !IsDrawable(to)) {
        return;
    }
    const auto clip = m_dc->Select();
    m_dc->IntersectClipRect(m_graph);
    m_dc->Line(wpXY(from), wpXY(to));
}

void CDrawFigureObject::DrawRectanglePixel(const Point2D& centre, CPoint size, COLORREF color) const {
    if (!m_dc || !IsDrawable(centre)) {
        return;
    }
    const CPoint at = wpXY(centre);
    const CSize half{size.x / 2, size.y / 2};
    const auto tools = m_dc->Select(CPen{m_dc->GetCurrentPen().style, 1.0, color}, CBrush::Null());
    m_dc->Rectangle({at - half, at + half});
}
