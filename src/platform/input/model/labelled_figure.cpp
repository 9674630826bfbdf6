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
        dc.SetTextColor(color);
        dc.TextOut(view.ToDevice(labelFoot), label, kAboveFoot);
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
