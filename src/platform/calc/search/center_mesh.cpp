#include "platform/calc/search/center_mesh.h"

#include <algorithm>
#include <array>

#include "platform/input/geometry/stored_range.h"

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

void CCenterMesh::Serialize(CArchive& ar) {
    ExchangeWithin(ar, stored_range::kSigned, x.first, x.last, x.pitch, y.first, y.last, y.pitch);
    ar.Require(ar.IsStoring() || CircleSearchSetting{x, y, {1.0, 1.0}}.IsValid(), "円弧の探索範囲が正しくありません");
    if (ar.IsLoading()) {
        reset_flag();
    }
}
