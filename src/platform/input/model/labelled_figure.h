#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/base/text.h"
#include "platform/input/geometry/point.h"

class CDxfSave;

/// Strokes with a label above them, in section coordinates, so that a symbol is built once for the view and for CAD.
struct LabelledFigure {
    std::vector<std::vector<CDPoint>> strokes;
    CString label;
    CDPoint labelFoot;         ///< The middle of the label's lower edge.
    double labelHeight = 1.0;  ///< Metres, for CAD; in the view a label has the same size at every scale.

    void Draw(CDC& dc, const ViewInf& view, COLORREF color) const;
    bool DXFSave(CDxfSave& dxf) const;
};
