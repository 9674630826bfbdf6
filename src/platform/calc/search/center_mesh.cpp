#include "platform/calc/search/center_mesh.h"

#include <algorithm>
#include <array>

#include "platform/input/geometry/stored_range.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/drawing/dc.h"

namespace {

constexpr double kMaxCentres = 1e6;

}  // namespace

int CCenterMesh::IsSettingNormal() const {
    const int columns = x.GetCount();
    const int rows = y.GetCount();
    if (columns == 0 || rows == 0) {
        return 1;
    }
    return static_cast<double>(columns) * rows > kMaxCentres ? 2 : 0;
}

void CCenterMesh::Draw(CDC& dc, const ViewInf& view, const void*) const {
    const auto tools = dc.Select(CPen::Dotted(kDarkGrey), CBrush::Null());
    view.Polygon(dc,
                 std::array<CDPoint, 4>{{{x.first, y.first}, {x.last, y.first}, {x.last, y.last}, {x.first, y.last}}});
    constexpr double kLeastGap = 3.0;
    if (IsSettingNormal() != 0 || std::min(x.pitch, y.pitch) * view.GetScale() < kLeastGap) {
        return;
    }
    for (int i = 0; i < GetSize(); ++i) {
        const Point2D at = GetAt(i);
        dc.FillSolidRect(CRect::Around(view.ToDevice({at.x, at.y}), 0.5), kDarkGrey);
    }
}

void CCenterMesh::Serialize(CArchive& ar) {
    ExchangeWithin(ar, stored_range::kSigned, x.first, x.last, x.pitch, y.first, y.last, y.pitch);
    ar.Require(ar.IsStoring() || CircleSearchSetting{x, y, {1.0, 1.0}}.IsValid(), "円弧の探索範囲が正しくありません");
    if (ar.IsLoading()) {
        reset_flag();
    }
}
