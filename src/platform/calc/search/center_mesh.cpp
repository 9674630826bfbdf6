#include "platform/calc/search/center_mesh.h"

#include <array>

#include "platform/input/geometry/stored_range.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/drawing/dc.h"

void CCenterMesh::Draw(CDC& dc, const ViewInf& view) const {
    const auto tools = dc.Select(CPen::Dotted(kDarkGrey), CBrush::Null());
    view.Polygon(dc,
                 std::array<CDPoint, 4>{{{x.first, y.first}, {x.last, y.first}, {x.last, y.last}, {x.first, y.last}}});
}

void CCenterMesh::Serialize(CArchive& ar) {
    ExchangeWithin(ar, stored_range::kSigned, x.first, x.last, x.pitch, y.first, y.last, y.pitch);
    ar.Require(ar.IsStoring() || CircleSearchSetting{x, y, {1.0, 1.0}}.IsValid(), "円弧の探索範囲が正しくありません");
}
