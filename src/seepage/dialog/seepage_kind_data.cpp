#include "seepage/dialog/seepage_kind_data.h"

#include <cmath>

#include "platform/base/archive.h"
#include "platform/base/not_set.h"
#include "platform/drawing/view_drawing.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/drawing/dc.h"

namespace {

constexpr COLORREF kMarked = RGB(255, 0, 255);
constexpr COLORREF kRegion = RGB(0, 128, 255);
constexpr COLORREF kNoInfiltration = RGB(230, 120, 0);
constexpr COLORREF kNoExudation = RGB(0, 160, 80);
constexpr COLORREF kMesh = RGB(140, 140, 140);

bool IsSet(const CDPoint& p) {
    return isvalids(p.x) && isvalids(p.y) && std::isfinite(p.x) && std::isfinite(p.y);
}

std::vector<CDPoint> Box(const CDPoint& a, const CDPoint& b) {
    return {a, {b.x, a.y}, b, {a.x, b.y}};
}

/// A rectangle between two corners; nothing while a corner is not set. `marked` draws it thicker, in the mark colour.
void DrawBox(CDC& dc, const ViewInf& view, const CDPoint& a, const CDPoint& b, COLORREF color, bool marked,
             const CBrush& fill = CBrush::Null()) {
    if (!IsSet(a) || !IsSet(b)) {
        if (IsSet(a)) {
            DrawPoint(dc, view, a, marked);
        }
        return;
    }
    const auto scope = dc.Select(CPen::Solid(marked ? kMarked : color, marked ? 3.0 : 1.5), fill);
    DrawPolygon(dc, view, Box(a, b));
}

/// A stretch of the ground between two points, drawn as a thick line over it.
void DrawRange(CDC& dc, const ViewInf& view, const CZepseRange& range, COLORREF color, bool marked) {
    const CDPoint a{range.x1, range.y1}, b{range.x2, range.y2};
    if (IsSet(a)) {
        DrawPoint(dc, view, a, marked);
    }
    if (IsSet(b)) {
        DrawPoint(dc, view, b, marked);
    }
    if (IsSet(a) && IsSet(b)) {
        const auto scope = dc.Select(CPen::Solid(marked ? kMarked : color, marked ? 5.0 : 4.0));
        DrawLine(dc, view, a, b);
    }
}

void DrawMesh(CDC& dc, const ViewInf& view, const CZepseDriver& driver) {
    const auto scope = dc.Select(CPen::Solid(kMesh, 0.0), CBrush::Null());
    const auto nodeCount = static_cast<int>(driver.meshNodes.size());
    for (const std::vector<int>& element : driver.meshElements) {
        std::vector<CDPoint> outline;
        for (size_t i = 1; i < element.size(); ++i) {
            if (element[i] >= 0 && element[i] < nodeCount) {
                outline.push_back(driver.meshNodes[static_cast<size_t>(element[i])]);
            }
        }
        if (outline.size() >= 3) {
            DrawPolygon(dc, view, outline);
        }
    }
}

}  // namespace

void DrawZepseSet::Serialize(CArchive& ar) {
    ar.Exchange(timeMax, timePitch, rainMax, rainPitch, rainColor, contourKind);
    for (COLORREF& color : contourColors) {
        ar.Exchange(color);
    }
    ar.Require(contourKind == 0 || contourKind == 1, "等高線の種類が範囲外です");
}

void CSeepageKindData::Draw(CDC& dc, const ViewInf& viewInfo) const {
    const CZepseSettings& set = driver.set;
    if (showMesh[0] != 0) {
        DrawMesh(dc, viewInfo, driver);
    }
    if (!driver.IsTeijouKeisan()) {
        for (const CHaisuiLayer& layer : set.drains) {
            if (layer.use != 0) {
                DrawBox(dc, viewInfo, layer.corner1, layer.corner2, layer.prop.color, false,
                        CBrush{layer.prop.color, ui::BrushStyle::DiagonalCross});
            }
        }
    }
    for (size_t i = 0; i < set.meshRegions.size(); ++i) {
        const CZepseMeshRegion& region = set.meshRegions[i];
        DrawBox(dc, viewInfo, {region.x1, region.y1}, {region.x2, region.y2}, kRegion,
                marks.meshRegion == static_cast<int>(i) + 1);
    }
    for (size_t i = 0; i < set.addedPoints.size(); ++i) {
        if (IsSet(set.addedPoints[i])) {
            DrawPoint(dc, viewInfo, set.addedPoints[i], marks.meshPoint == static_cast<int>(i) + 1);
        }
    }
    if (set.faceMode == 1) {
        for (size_t i = 0; i < set.noInfiltration.size(); ++i) {
            DrawRange(dc, viewInfo, set.noInfiltration[i], kNoInfiltration,
                      marks.noInfiltration == static_cast<int>(i) + 1);
        }
        for (size_t i = 0; i < set.noExudation.size(); ++i) {
            DrawRange(dc, viewInfo, set.noExudation[i], kNoExudation, marks.noExudation == static_cast<int>(i) + 1);
        }
    }
}

void CSeepageKindData::Serialize(CArchive& ar) {
    driver.Serialize(ar);
    drawSet.Serialize(ar);
    for (int& shown : showMesh) {
        ar.Exchange(shown);
    }
}

void CSeepageKindData::Copy(const CSeepageKindData& source) {
    driver = source.driver;
    drawSet = source.drawSet;
    showMesh = source.showMesh;
}
