#pragma once

#include <vector>

#include "platform/base/text.h"
#include "platform/base/text_align.h"
#include "platform/input/geometry/point.h"

class CDxfSave;

/// Strokes with a label above them, in section coordinates, so that a symbol is built once for the view and for CAD.
struct LabelledFigure {
    std::vector<std::vector<CDPoint>> strokes;
    CString label;
    CDPoint labelFoot;         ///< The middle of the label's lower edge.
    double labelHeight = 1.0;  ///< Metres, for CAD; in the view a label has the same size at every scale.

    bool DXFSave(CDxfSave& dxf) const;

    /// Where the label lies on its foot.
    static constexpr ui::TextAlign kLabelAlign{ui::HAlign::Center, ui::VAlign::Bottom};
};
