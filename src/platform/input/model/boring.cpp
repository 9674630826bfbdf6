#include "platform/input/model/boring.h"

#include "platform/input/geometry/stored_range.h"
#include "platform/input/model/labelled_figure.h"
#include "platform/input/view/view_inf.h"

namespace {

LabelledFigure FigureOf(const CSpBoring& boring, double unit) {
    if (!AllSet(boring.x, boring.top)) {
        return {};
    }
    const double x = boring.x;
    const double bar = boring.top + 7 * unit;
    LabelledFigure figure{.strokes = {{{x, boring.top}, {x, bar}}, {{x - 3 * unit, bar}, {x + 3 * unit, bar}}},
                          .label = boring.GetName(),
                          .labelFoot = {x, bar + unit},
                          .labelHeight = 6 * unit};
    if (boring.length > 0.0) {
        const double bottom = boring.top - boring.length;
        const CDPoint start(x - unit, boring.top);
        figure.strokes.push_back({start, {x - unit, bottom}, {x + unit, bottom}, {x + unit, boring.top}, start});
    }
    return figure;
}

}  // namespace

std::unique_ptr<CShape> CSpBoring::Copy() const {
    return std::make_unique<CSpBoring>(*this);
}

LabelledFigure CSpBoring::Figure(double halfWidth) const {
    return FigureOf(*this, halfWidth);
}

bool CSpBoring::DXFSave(CDxfSave& dxf, const ViewInf& /*view*/) const {
    constexpr double kHalfWidthInMetres = 0.125;
    return FigureOf(*this, kHalfWidthInMetres).DXFSave(dxf);
}

void CSpBoring::Serialize(CArchive& ar) {
    CShape::Serialize(ar);
    ExchangeWithin(ar, stored_range::kSigned, x, top, length);
}
