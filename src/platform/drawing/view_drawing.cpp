#include "platform/drawing/view_drawing.h"

#include <vector>

#include "platform/input/model/labelled_figure.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/drawing/dc.h"

namespace {

std::vector<CPoint> ToDevicePoints(const ViewInf& view, std::span<const CDPoint> points) {
    std::vector<CPoint> devicePoints;
    devicePoints.reserve(points.size());
    for (const CDPoint& point : points) {
        devicePoints.push_back(view.ToDevice(point));
    }
    return devicePoints;
}

constexpr ui::TextAlign kAboveFoot{ui::HAlign::Center, ui::VAlign::Bottom};

}  // namespace

void DrawLine(CDC& dc, const ViewInf& view, const CDPoint& from, const CDPoint& to) {
    dc.Line(view.ToDevice(from), view.ToDevice(to));
}

void DrawPolyline(CDC& dc, const ViewInf& view, std::span<const CDPoint> points) {
    dc.Polyline(ToDevicePoints(view, points));
}

void DrawPolygon(CDC& dc, const ViewInf& view, std::span<const CDPoint> points) {
    dc.Polygon(ToDevicePoints(view, points));
}

void DrawGrid(CDC& dc, const ViewInf& view) {
    constexpr COLORREF kGridColor = RGB(232, 232, 232);
    const SectionExtent range = view.GetVisibleRange();
    const CRect& area = view.GetArea();
    const auto pen = dc.Select(CPen::Solid(kGridColor));
    for (const double x : view.GetGridTicks(range.left, range.right).values) {
        const double at = view.ToDevice({x, range.bottom}).x;
        dc.Line({at, area.top}, {at, area.bottom});
    }
    for (const double y : view.GetGridTicks(range.bottom, range.top).values) {
        const double at = view.ToDevice({range.left, y}).y;
        dc.Line({area.left, at}, {area.right, at});
    }
}

void DrawPoint(CDC& dc, const ViewInf& view, const CDPoint& point, bool highlight) {
    if (point.IsValidPoint()) {
        const auto tools = dc.Select(CPen::Solid(highlight ? kRed : kBlack), CBrush{highlight ? kRed : kWhite});
        dc.Rectangle(CRect::Around(view.ToDevice(point), (highlight ? 4.0 : 2.0) * view.GetFontMultiple()));
    }
}

void DrawFigure(CDC& dc, const ViewInf& view, const LabelledFigure& figure, COLORREF color) {
    const auto tools = dc.Select(CPen::Solid(color), CFont{.height = 11 * view.GetFontMultiple()});
    for (const std::vector<CDPoint>& stroke : figure.strokes) {
        DrawPolyline(dc, view, stroke);
    }
    if (!figure.label.empty()) {
        // On white ground, so that a line drawn later beside it cannot run through the text.
        const CPoint foot = view.ToDevice(figure.labelFoot);
        const CSize extent = dc.GetTextExtent(figure.label);
        dc.FillSolidRect({foot.x - extent.cx / 2 - 1, foot.y - extent.cy, foot.x + extent.cx / 2 + 1, foot.y}, kWhite);
        dc.SetTextColor(color);
        dc.TextOut(foot, figure.label, kAboveFoot);
    }
}
