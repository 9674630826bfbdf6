#include "anchor/workflow/workflow_input.h"

#include <algorithm>
#include <cmath>

#include "platform/input/shapes/shape.h"
#include "platform/input/units/unit_filter.h"

namespace anchor_workflow {

namespace {

/// The π of the tables' angle conversions, which their rounded values follow.
constexpr double kTablePi = 3.1415926536;

bool SameGeometry(const CAnchor& a, const CAnchor& b) {
    return a.use == b.use && a.head == b.head && a.lengthBody == b.lengthBody && a.lengthFree == b.lengthFree &&
           a.reactionThickness == b.reactionThickness && a.tanPhi == b.tanPhi && a.phi == b.phi && a.theta == b.theta &&
           a.a == b.a && a.alphaHOn == b.alphaHOn && a.alphaH == b.alphaH && a.offset == b.offset &&
           a.spacing == b.spacing;
}

bool SameRangeShape(const CAnchorHaitiArea& a, const CAnchorHaitiArea& b) {
    return a.upper == b.upper && a.lower == b.lower && a.groundLine == b.groundLine &&
           a.referencePoint == b.referencePoint && a.count == b.count && a.firstOffset == b.firstOffset &&
           a.spacing == b.spacing && a.slope == b.slope && a.anchors.size() == b.anchors.size();
}

bool SameTendon(const CAnchor& a, const CAnchor& b) {
    const TendonSettings& s = a.tendonSettings;
    const TendonSettings& t = b.tendonSettings;
    return s.tysOff == t.tysOff && s.taubOff == t.taubOff && s.tendon.IsSame(t.tendon) &&
           s.allowFactor == t.allowFactor && s.taub == t.taub && s.tau == t.tau && s.kTus == t.kTus &&
           s.kTys == t.kTys && s.pullOutFs == t.pullOutFs && s.rank == t.rank;
}

std::vector<const CAnchor*> Anchors(const CAnchorData& data) {
    return data.areas.AllAnchors();
}

}  // namespace

void CopyCalcConditions(const CAnchorData& from, CAnchorData& to) {
    to.inclinationMode = from.inclinationMode;
    to.inclinationAngle = from.inclinationAngle;
    to.fsFormula = from.fsFormula;
    to.effect = from.effect;
}

bool IsCalcConditionChanged(const CAnchorData& now, const CAnchorData& backup) {
    return now.inclinationMode != backup.inclinationMode || now.inclinationAngle != backup.inclinationAngle ||
           now.fsFormula != backup.fsFormula || now.effect != backup.effect;
}

void CopyPlacement(const CAnchorData& from, CAnchorData& to) {
    to.frictionFromSlip = from.frictionFromSlip;
    to.areas.Consistency(from.areas);
}

bool IsPlacementChanged(const CAnchorData& now, const CAnchorData& backup) {
    if (now.areas.GetSize() != backup.areas.GetSize() || now.frictionFromSlip != backup.frictionFromSlip) {
        return true;
    }
    for (int r = 0; r < now.areas.GetSize(); ++r) {
        const CAnchorHaitiArea& range = *now.areas.GetAt(r);
        const CAnchorHaitiArea& before = *backup.areas.GetAt(r);
        if (!SameRangeShape(range, before)) {
            return true;
        }
        for (std::size_t i = 0; i < range.anchors.size(); ++i) {
            if (!SameGeometry(range.anchors[i], before.anchors[i])) {
                return true;
            }
        }
    }
    return false;
}

void CopyTendonSettings(const CAnchorData& from, CAnchorData& to) {
    to.designLoad = from.designLoad;
    TendonSettings& model = to.model.tendonSettings;
    model.rank = from.model.tendonSettings.rank;
    model.kTus = from.model.tendonSettings.kTus;
    model.kTys = from.model.tendonSettings.kTys;
    model.pullOutFs = from.model.tendonSettings.pullOutFs;
    to.areas.Consistency(from.areas);
}

bool IsTendonChanged(const CAnchorData& now, const CAnchorData& backup) {
    const TendonSettings& s = now.model.tendonSettings;
    const TendonSettings& t = backup.model.tendonSettings;
    if (now.designLoad != backup.designLoad || s.rank != t.rank || s.kTus != t.kTus || s.kTys != t.kTys ||
        s.pullOutFs != t.pullOutFs) {
        return true;
    }
    const std::vector<const CAnchor*> mine = Anchors(now);
    const std::vector<const CAnchor*> theirs = Anchors(backup);
    if (mine.size() != theirs.size()) {
        return true;
    }
    for (std::size_t i = 0; i < mine.size(); ++i) {
        if (!SameTendon(*mine[i], *theirs[i])) {
            return true;
        }
    }
    return false;
}

bool IsTendonResultStale(const CAnchorData& now, const CAnchorData& backup, const CAnchorData& check) {
    if (now.designLoad != backup.designLoad) {
        return true;
    }
    if (now.designLoad == 0 || !IsTendonChanged(now, backup)) {
        return false;
    }
    const std::vector<const CAnchor*> anchors = Anchors(check);
    return std::ranges::any_of(anchors, [](const CAnchor* anchor) { return anchor->forceMode == 1; });
}

bool IsForceChanged(const CAnchorData& now, const CAnchorData& backup, bool withOrder) {
    const std::vector<const CAnchor*> mine = Anchors(now);
    const std::vector<const CAnchor*> theirs = Anchors(backup);
    if (mine.size() != theirs.size()) {
        return true;
    }
    for (std::size_t i = 0; i < mine.size(); ++i) {
        const CAnchor& a = *mine[i];
        const CAnchor& b = *theirs[i];
        if (a.forceMode != b.forceMode || a.tDirect != b.tDirect || (withOrder && a.order != b.order)) {
            return true;
        }
    }
    return false;
}

void CorrectInstallationOrder(std::vector<CAnchor*>& anchors) {
    const int count = static_cast<int>(anchors.size());
    if (std::ranges::none_of(anchors, [count](const CAnchor* a) { return a->order > count; })) {
        return;
    }
    std::vector<CAnchor*> sorted = anchors;
    std::ranges::stable_sort(sorted, {}, [](const CAnchor* a) { return a->order; });
    int next = 1;
    for (CAnchor* anchor : sorted) {
        if (anchor->order > 0) {
            anchor->order = next++;
        }
    }
}

void EnterInstallationOrder(std::vector<CAnchor*>& anchors, CAnchor& anchor, int entered) {
    const int count = static_cast<int>(anchors.size());
    if (entered < 1 || entered > count) {
        if (anchor.order < 1) {
            anchor.order = -1;
        }
        return;
    }
    const int previous = anchor.order;
    for (CAnchor* other : anchors) {
        if (other != &anchor && other->order == entered) {
            other->order = previous >= 1 ? previous : -1;
            break;
        }
    }
    anchor.order = entered;
}

void NumberByElevation(std::vector<CAnchor*>& anchors, bool bottomUp) {
    std::vector<CAnchor*> sorted = anchors;
    // An unset elevation is the not-set value, below every real one.
    std::ranges::stable_sort(sorted, {}, [](const CAnchor* a) { return a->head.y; });
    const int count = static_cast<int>(sorted.size());
    for (int k = 0; k < count; ++k) {
        sorted[static_cast<std::size_t>(k)]->order = bottomUp ? k + 1 : count - k;
    }
}

void MakeNorimenShape(CAnchorHaitiArea& range, const CShape* ground) {
    range.slope.clear();
    CDPoint upper = range.upper;
    CDPoint lower = range.lower;
    if (!upper.IsValidPoint() || !lower.IsValidPoint()) {
        return;
    }
    if (range.groundLine == 0 || !ground) {
        range.slope = {upper, lower};
    } else {
        for (CDPoint* end : {&upper, &lower}) {
            const std::optional<NearPoint> near = ground->GetOnlineNear(*end);
            if (near && near->distance > kOnLineDistance) {
                end->y = ground->GetY(end->x);
            }
        }
        if (!upper.IsValidPoint() || !lower.IsValidPoint()) {
            return;
        }
        range.slope = ground->GetShapePointRange(upper.x, lower.x).GetPoints();
    }
    if (range.slope.size() >= 2 && range.slope.front().y < range.slope.back().y) {
        std::ranges::reverse(range.slope);
    }
    if (!range.slope.empty()) {
        range.upper = range.slope.front();
        range.lower = range.slope.back();
    }
}

std::vector<CAnchor*> AllAnchors(CAnchorData& data) {
    CAnchorArray list;
    data.areas.GetFullAreaAnchor(list);
    return {list.begin(), list.end()};
}

double TanOfFriction(double phiDegrees) {
    return isvalids(phiDegrees) ? CUnitFilter::RoundUnit(std::tan(phiDegrees / 180.0 * kTablePi), UnitKind::TanPhi)
                                : kNotSet;
}

double FrictionOfTan(double tanPhi) {
    return isvalids(tanPhi) ? CUnitFilter::RoundUnit(std::atan(tanPhi) / kTablePi * 180.0, UnitKind::FineRounding)
                            : kNotSet;
}

}  // namespace anchor_workflow
