#include "platform/input/model/labelled_figure.h"

#include "platform/cad/dxf_save.h"
#include "platform/input/shapes/shape.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/drawing/dc.h"

namespace {

constexpr ui::TextAlign kAboveFoot{ui::HAlign::Center, ui::VAlign::Bottom};

}  // namespace

void LabelledFigure::Draw(CDC& dc, const ViewInf& view, COLORREF color) const {
    const auto tools = dc.Select(CPen::Solid(color), CFont{.height = 11 * view.GetFontMultiple()});
    for (const std::vector<CDPoint>& stroke : strokes) {
        view.Polyline(dc, stroke);
    }
    if (!label.empty()) {
        // On white ground, so that a line drawn later beside it cannot run through the text.
        const CPoint foot = view.ToDevice(labelFoot);
        const CSize extent = dc.GetTextExtent(label);
        dc.FillSolidRect({foot.x - extent.cx / 2 - 1, foot.y - extent.cy, foot.x + extent.cx / 2 + 1, foot.y}, kWhite);
        dc.SetTextColor(color);
        dc.TextOut(foot, label, kAboveFoot);
    }
}

bool LabelledFigure::DXFSave(CDxfSave& dxf) const {
    bool written = true;
    for (const std::vector<CDPoint>& stroke : strokes) {
        written &= CShape(stroke).DXFSave(dxf, ViewInf());
    }
    if (!label.empty()) {
        written &= dxf.WriteText({{labelFoot.x, labelFoot.y}, label, labelHeight, kAboveFoot});
    }
    return written;
}
