#include "common/figure/check_cad.h"

#include <algorithm>
#include <vector>

#include "platform/cad/dxf_save.h"
#include "platform/cad/grp_save.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/units/unit_filter.h"
#include "platform/input/view/view_inf.h"

CSpSlideFace FittedToGround(const CSpSlideFace& surface, const CCase& analysisCase, const CConditionList& list) {
    const CSpTopograph* ground = analysisCase.GetActiveTopograph(list);
    const std::vector<CSlideDrawObj> pieces = ground ? surface.CorrectSlideObj(*ground) : std::vector<CSlideDrawObj>{};
    return pieces.empty() ? surface : CSpSlideFace(pieces.front());
}

bool WriteSurfaceCad(CGrpSave& cad, const CSpSlideFace& surface, const CString& label, bool withSurface) {
    const std::vector<CDPoint> drawn = surface.GetDrawingPoints();
    if (drawn.empty()) {
        return true;
    }
    bool written = true;
    cad.SetLayer(cad::Layer::SlipSurface);
    cad.SetLineStyle(cad::LineStyle::Solid);
    if (withSurface) {
        if (auto* dxf = dynamic_cast<CDxfSave*>(&cad)) {
            written = surface.DXFSave(*dxf, ViewInf());
        } else {
            std::vector<cad::Point> points;
            for (const CDPoint& point : drawn) {
                points.push_back({point.x, point.y});
            }
            written = cad.WritePolyline(points);
        }
    }
    if (!label.empty()) {
        const CDPoint top = *std::ranges::max_element(drawn, {}, &CDPoint::y);
        written = cad.WriteText({.at = {top.x, top.y}, .text = label}) && written;
    }
    return written;
}

CString FsLabel(const char* caption, double fs) {
    return isvalids(fs) ? CString(caption) + " Fs = " + CUnitFilter::ValidValStr(fs, UnitKind::SafetyFactor)
                        : CString();
}
