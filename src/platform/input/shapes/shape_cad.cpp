// How every kind of shape is written in a CAD file.

#include <array>

#include "platform/base/angle.h"
#include "platform/cad/dxf_save.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"
#include "platform/input/view/view_inf.h"

namespace {

/// The height of the water mark in a CAD file, as a share of the line's width.
constexpr double kWaterMarkShare = 0.01;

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

bool CShape::DXFSave(CDxfSave& dxf, const ViewInf&) const {
    const std::vector<cad::Point> points = ToCad(GetDrawingPoints());
    return points.size() < 2 || (IsClosed() ? dxf.WritePolygon(points) : dxf.WritePolyline(points));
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

bool CSpWaterLevel::DXFSave(CDxfSave& dxf, const ViewInf& view) const {
    const CShape line(GetProfile());
    bool written = line.DXFSave(dxf, view);
    if (const CDPoint tip = CSpWaterLevel::WaterMarkTip(line); tip.IsValidPoint()) {
        written &=
            dxf.WritePolygon(ToCad(CSpWaterLevel::WaterMark(tip, kWaterMarkShare * line.GetShapeRange()->Length())));
    }
    return written;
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

std::array<CDPoint, 3> CSpWaterLevel::WaterMark(const CDPoint& tip, double height) {
    return {tip, tip + CDPoint(0.6 * height, height), tip + CDPoint(-0.6 * height, height)};
}

CDPoint CSpWaterLevel::WaterMarkTip(const CShape& line) {
    const auto range = line.GetShapeRange();
    if (!range || range->Length() == 0.0) {
        return {};
    }
    const double x = (range->low + range->high) / 2;
    return {x, line.GetY(x)};
}
