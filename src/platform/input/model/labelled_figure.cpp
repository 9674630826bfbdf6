#include "platform/input/model/labelled_figure.h"

#include "platform/cad/dxf_save.h"
#include "platform/input/shapes/shape.h"
#include "platform/input/view/view_inf.h"

bool LabelledFigure::DXFSave(CDxfSave& dxf) const {
    bool written = true;
    for (const std::vector<CDPoint>& stroke : strokes) {
        written &= CShape(stroke).DXFSave(dxf, ViewInf());
    }
    if (!label.empty()) {
        written &= dxf.WriteText({{labelFoot.x, labelFoot.y}, label, labelHeight, kLabelAlign});
    }
    return written;
}
