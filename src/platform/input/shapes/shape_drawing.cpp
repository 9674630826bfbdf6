// How every kind of shape looks, on a device and in a CAD file.

#include <array>

#include "platform/base/angle.h"
#include "platform/cad/dxf_save.h"
#include "platform/input/shapes/drawn_soils.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"
#include "platform/input/soils/stratum_prop.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/drawing/dc.h"

namespace {

constexpr CPen kGroundPen = CPen::Solid(kBlack, 1.5);
constexpr CPen kStratumPen = CPen::Solid(RGB(112, 112, 112));
constexpr CPen kStratumLinePen{ui::PenStyle::Dash, 1.0, RGB(128, 80, 32)};
constexpr CPen kWaterPen = CPen::Solid(kBlue);
constexpr CPen kSlidePen = CPen::Solid(kRed, 1.5);
constexpr COLORREF kNewGroundColor = kLightGrey;

/// The height of the water mark: in pixels on a device, and as a share of the line's width in a CAD file.
constexpr double kWaterMarkPixels = 9.0;
constexpr double kWaterMarkShare = 0.01;

const CSpTopograph* g_slideDrawingGround = nullptr;

/// The triangle that stands on its tip on a water surface.
std::array<CDPoint, 3> WaterMark(const CDPoint& tip, double height) {
    return {tip, tip + CDPoint(0.6 * height, height), tip + CDPoint(-0.6 * height, height)};
}

/// The point of a water line halfway along its x range; not set when the line has no width.
CDPoint WaterMarkTip(const CShape& line) {
    const auto range = line.GetShapeRange();
    if (!range || range->Length() == 0.0) {
        return {};
    }
    const double x = (range->low + range->high) / 2;
    return {x, line.GetY(x)};
}

void DrawWaterMark(CDC& dc, const ViewInf& view, const CDPoint& tip) {
    if (tip.IsValidPoint()) {
        const auto tools = dc.Select(kWaterPen, CBrush::Null());
        view.Polygon(dc, WaterMark(tip, kWaterMarkPixels * view.GetFontMultiple() / view.GetScale()));
    }
}

std::vector<cad::Point> ToCad(std::span<const CDPoint> points) {
    std::vector<cad::Point> converted;
    for (const CDPoint& point : points) {
        converted.push_back({point.x, point.y});
    }
    return converted;
}

bool WriteSegment(CDxfSave& dxf, const Segment& segment) {
    if (const CArc* arc = segment.arc) {
        return dxf.WriteArc({arc->centre.x, arc->centre.y}, arc->radius, ToDegrees(arc->startAngle),
                            ToDegrees(arc->endAngle));
    }
    return dxf.WriteLine({segment.from.x, segment.from.y}, {segment.to.x, segment.to.y});
}

}  // namespace

void CDPoint::Draw(CDC& dc, const ViewInf& view, bool highlight) const {
    if (IsValidPoint()) {
        const auto tools = dc.Select(CPen::Solid(highlight ? kRed : kBlack), CBrush{highlight ? kRed : kWhite});
        dc.Rectangle(CRect::Around(view.ToDevice(*this), (highlight ? 4.0 : 2.0) * view.GetFontMultiple()));
    }
}

void CShape::Draw(CDC& dc, const ViewInf& view) const {
    DrawSegment(dc, view);
}

void CShape::DrawSegment(CDC& dc, const ViewInf& view, const CPen* pen) const {
    const auto tools = dc.Select();
    if (pen) {
        dc.SelectObject(*pen);
    }
    view.Polyline(dc, GetDrawingPoints());
}

bool CShape::DXFSave(CDxfSave& dxf, const ViewInf&) const {
    const std::vector<cad::Point> points = ToCad(GetDrawingPoints());
    return points.size() < 2 || (IsClosed() ? dxf.WritePolygon(points) : dxf.WritePolyline(points));
}

void CPolygon::Paint(CDC& dc, const ViewInf& view, COLORREF color) const {
    const auto tools = dc.Select(kStratumPen, CBrush{color});
    view.Polygon(dc, GetValidPoints());
}

void CPolygon::Draw(CDC& dc, const ViewInf& view) const {
    Paint(dc, view, m_paintColor);
}

void CSpStratum::Draw(CDC& dc, const ViewInf& view) const {
    DrawnSoils::Note(m_prop.get());
    Paint(dc, view, m_prop ? m_prop->color : kNewGroundColor);
}

void CSpStratumLine::Draw(CDC& dc, const ViewInf& view) const {
    DrawSegment(dc, view, &kStratumLinePen);
}

void CShapeArray::Draw(CDC& dc, const ViewInf& view) const {
    for (const CSpStratum& stratum : m_strata) {
        stratum.Draw(dc, view);
    }
}

void CSpTopograph::Draw(CDC& dc, const ViewInf& view) const {
    m_strata.Draw(dc, view);
    DrawSegment(dc, view, &kGroundPen);
}

bool CSpTopograph::DXFSaveTopograph(CDxfSave& dxf, const ViewInf& view) const {
    bool written = true;
    dxf.SetLineStyle(cad::LineStyle::Solid);
    dxf.SetLayer(cad::Layer::Strata);
    for (const CSpStratum& stratum : m_strata) {
        written &= stratum.DXFSave(dxf, view);
    }
    dxf.SetLayer(cad::Layer::Ground);
    return DXFSave(dxf, view) && written;
}

void CSpWaterLevel::LineWaterLev(CDC& dc, const ViewInf& view, bool withMark, const CDPoint& from, const CDPoint& to) {
    const CShape line({from, to});
    line.DrawSegment(dc, view, &kWaterPen);
    if (withMark) {
        DrawWaterMark(dc, view, WaterMarkTip(line));
    }
}

void CSpWaterLevel::Draw(CDC& dc, const ViewInf& view) const {
    const CShape line(GetProfile());
    line.DrawSegment(dc, view, &kWaterPen);
    DrawWaterMark(dc, view, WaterMarkTip(line));
}

bool CSpWaterLevel::DXFSave(CDxfSave& dxf, const ViewInf& view) const {
    const CShape line(GetProfile());
    bool written = line.DXFSave(dxf, view);
    if (const CDPoint tip = WaterMarkTip(line); tip.IsValidPoint()) {
        written &= dxf.WritePolygon(ToCad(WaterMark(tip, kWaterMarkShare * line.GetShapeRange()->Length())));
    }
    return written;
}

void CSlideLine::Draw(CDC& dc, const ViewInf& view) const {
    DrawSegment(dc, view, &kSlidePen);
}

bool CSlideLine::DXFSave(CDxfSave& dxf, const ViewInf& view) const {
    if (!GetFirstArc()) {
        return CShape::DXFSave(dxf, view);
    }
    bool written = true;
    for (int i = 0; i < GetSegmentCount(); ++i) {
        // An arc whose ends coincide would be read as a whole circle.
        if (const Segment segment = GetSegment(i); segment.from != segment.to) {
            written &= WriteSegment(dxf, segment);
        }
    }
    return written;
}

void CSpSlideFace::SetTopograph(const CSpTopograph* topograph) {
    g_slideDrawingGround = topograph;
}

void CSpSlideFace::Draw(CDC& dc, const ViewInf& view) const {
    const auto pieces = g_slideDrawingGround ? CorrectSlideObj(*g_slideDrawingGround) : std::vector<CSlideDrawObj>();
    if (pieces.empty()) {
        CSlideLine::Draw(dc, view);
    }
    for (const CSlideDrawObj& piece : pieces) {
        piece.Draw(dc, view);
    }
}
