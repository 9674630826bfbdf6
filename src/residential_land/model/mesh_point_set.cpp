/*
 * Checks, counts and stores the rectangle over which moment centres are generated.
 * CTakuchiData::SetCreateMeshPoint loops over the two counts from CountOf, so an axis that counts
 * zero yields no centres at all.
 */
#include "residential_land/model/mesh_point_set.h"

#include <cmath>
#include <utility>

#include "platform/base/archive.h"
#include "platform/input/geometry/stored_range.h"

namespace {

constexpr double kTolerance = 1e-9;

}  // namespace

void CMeshPointSet::CopyInput(const CMeshPointSet* source) {
    if (source) {
        x = source->x;
        y = source->y;
        assignment = source->assignment;
        order = source->order;
    }
}

void CMeshPointSet::NormalizeMesh() {
    // CountOf gives 0 while first lies above last, so a backwards axis yields centres only after
    // this swap.
    if (x.first > x.last) {
        std::swap(x.first, x.last);
    }
    if (y.first > y.last) {
        std::swap(y.first, y.last);
    }
}

int CMeshPointSet::IsSettingNormal() const {
    if (!(x.pitch > 0.0) || !(y.pitch > 0.0)) {
        return 2;
    }
    return CCenterMesh::IsSettingNormal();
}

// The values are start + k·pitch while they stay below end + pitch, the last one clamped to the end: 0 to 10 by 3
// gives 0, 3, 6, 9 and 10.
int CMeshPointSet::CountOf(bool xAxis) const {
    const SearchAxis& axis = xAxis ? x : y;
    if (!(axis.pitch > 0.0) || !std::isfinite(axis.first) || !std::isfinite(axis.last) || axis.last < axis.first) {
        return 0;
    }
    // The tolerance keeps a quotient that rounds to just above a whole number from adding a second
    // centre on the end value.
    const double steps = std::ceil((axis.last - axis.first + axis.pitch - kTolerance) / axis.pitch);
    if (!(steps > 0.0)) {
        return 0;
    }
    // The cap is tested before the cast, because converting a double beyond the range of int is
    // undefined.
    return steps > 1e6 ? 1000001 : static_cast<int>(steps);
}

void CMeshPointSet::Serialize(CArchive& ar) {
    ExchangeWithin(ar, stored_range::kSigned, x.first, x.last, x.pitch, y.first, y.last, y.pitch);
    ar.ExchangeCode(order, Order::XBase, Order::YBase);
    if (ar.IsLoading()) {
        reset_flag();
    }
}
