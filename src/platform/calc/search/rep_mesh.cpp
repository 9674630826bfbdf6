#include "platform/calc/search/rep_mesh.h"

namespace {

void Include(sMeshDataMinMaxInfo& info, const CRepMeshPoint& point, int index) {
    const auto widen = [&](sPointValue& least, sPointValue& greatest, double value) {
        if (!isvalids(value)) {
            return;
        }
        if (!least.point || value < least.value) {
            least.SetData(&point, value, index);
        }
        if (!greatest.point || value > greatest.value) {
            greatest.SetData(&point, value, index);
        }
    };
    widen(info.minFs, info.maxFs, point.result.fs);
    widen(info.minFsSeismic, info.maxFsSeismic, point.result.fsSeismic);
    widen(info.minPr, info.maxPr, point.result.pr);
    widen(info.minPrSeismic, info.maxPrSeismic, point.result.prSeismic);
}

}  // namespace

sMeshDataMinMaxInfo CRepMesh::GetMinMaxInfo() const {
    sMeshDataMinMaxInfo info;
    int index = 0;
    for (const CRepMeshPoint& point : points) {
        Include(info, point, index);
        for (const CRepMeshPoint& child : point.children) {
            Include(info, child, index);
        }
        ++index;
    }
    return info;
}
