#include "platform/calc/search/rep_mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/input/geometry/stored_range.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/drawing/dc.h"

namespace {

void ExchangeCircle(CArchive& ar, CRepMeshPoint& point) {
    auto& [centreX, centreY, radius, leftX, rightX] = point.circle;
    ExchangeWithin(ar, stored_range::kSigned, centreX, centreY, radius, leftX, rightX);
    ExchangeWithin(ar, {0.0, HUGE_VAL}, point.result.fs, point.result.fsSeismic);
    ar.Exchange(point.result.pr, point.result.prSeismic);
    ar.Require(
        ar.IsStoring() || (AllSet(centreX, centreY, leftX, point.GetRankingFs()) && radius > 0.0 && leftX < rightX),
        "探索結果の円弧が正しくありません");
}

COLORREF ColorOf(double fs, double leastFs) {
    constexpr double kBlueExcess = 0.5;
    const double excess = fs < (1 + kBlueExcess) * leastFs ? (fs / leastFs - 1) / kBlueExcess : 1.0;
    // The root spreads the colours where they matter, near the least Fs.
    const auto between = [share = std::sqrt(excess)](double from, double to) {
        return static_cast<int>(std::lerp(from, to, share));
    };
    return RGB(between(230, 130), between(0, 170), between(0, 230));
}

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

void CRepMeshPoint::Serialize(CArchive& ar) {
    ExchangeCircle(ar, *this);
    constexpr std::size_t kChildBytes = 9 * sizeof(double);
    children.resize(ar.ExchangeCount(children.size(), kChildBytes));
    for (CRepMeshPoint& child : children) {
        ExchangeCircle(ar, child);
    }
}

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

void CRepMesh::Draw(CDC& dc, const ViewInf& view) const {
    centres.Draw(dc, view);
    if (points.empty()) {
        return;
    }
    const double leastFs = std::ranges::min_element(points, {}, &CRepMeshPoint::GetRankingFs)->GetRankingFs();
    const double halfSize = std::clamp(0.3 * std::min(centres.x.pitch, centres.y.pitch) * view.GetScale(), 0.5, 2.5);
    for (const CRepMeshPoint& point : points) {
        dc.FillSolidRect(CRect::Around(view.ToDevice({point.circle.centreX, point.circle.centreY}), halfSize),
                         ColorOf(point.GetRankingFs(), leastFs));
    }
}

void CRepMesh::Serialize(CArchive& ar) {
    ar.Exchange(centres, points, circleCount);
    ar.ExchangeCode(fault, CalcFault::None, CalcFault::MissingStrength);
}
