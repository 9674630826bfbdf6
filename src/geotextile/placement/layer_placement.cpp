/*
 * Works out where geotextile layers lie and how long they run. A layer's head is found on the face
 * of its range, and its tip follows from the head and `lengthFree`, so whatever changes either of
 * these calls RemakeGeotextBuild afterwards. Adding and deleting also bring the layer count of the
 * range into line. The cut and the one-stratum test both rest on the same search for the nearest
 * boundary crossing.
 */
#include "geotextile/placement/layer_placement.h"

#include <algorithm>
#include <cmath>

#include "platform/input/shapes/shape_array.h"
#include "platform/input/shapes/stratum.h"
#include "platform/input/units/unit_filter.h"

namespace geotextile {
namespace {

/// Points that differ by less than this are the same.
constexpr double kSamePoint = 0.0001;
/// Added to a cut length before it is rounded down, so that a crossing a hair short of a step keeps the step.
constexpr double kCutAllowance = 0.00001;

bool Same(const CDPoint& a, const CDPoint& b) {
    return std::hypot(a.x - b.x, a.y - b.y) < kSamePoint;
}

/// The first crossing of the layer with a stratum outline, other than at its two ends; not set when there is none.
CDPoint FirstBoundary(const CAnchor& layer, const CShapeArray& strata) {
    // `nearest` stays unset until a crossing is accepted, and `least` has a meaning only from then
    // on.
    CDPoint nearest;
    double least = 0.0;
    for (const CSpStratum& stratum : strata) {
        for (const CDPoint& point : stratum.GetCrossPointList(layer.head, layer.tip)) {
            // A layer often begins or stops exactly on an outline. Counting that touch as a
            // crossing would cut the layer to nothing at its head, or report a boundary where the
            // layer merely ends.
            if (Same(point, layer.head) || Same(point, layer.tip)) {
                continue;
            }
            const double distance = std::hypot(point.x - layer.head.x, point.y - layer.head.y);
            if (!nearest.IsValidPoint() || distance < least) {
                nearest = point;
                least = distance;
            }
        }
    }
    return nearest;
}

}  // namespace

void CreateGeotextData(CAnchorHaitiAreaArray& areas, const CAnchor& model, bool risesToRight) {
    areas.CreateAnchorData(model);
    CAnchorArray all;
    areas.GetFullAreaAnchor(all);
    for (CAnchor* layer : all) {
        RemakeGeotextBuild(*layer, risesToRight);
    }
}

CAnchor* AddGeotext(CAnchorHaitiAreaArray& areas, int range, int position, const CAnchor& model, bool risesToRight) {
    CAnchor* added = areas.AddAnchor(range, position, model);
    if (added) {
        // The new layer is a copy and carries its source's tip, so the tip is computed again from
        // its own head.
        RemakeGeotextBuild(*added, risesToRight);
        CAnchorHaitiArea& area = *areas.GetAt(range);
        area.count = static_cast<int>(area.anchors.size());
    }
    return added;
}

bool DeleteGeotext(CAnchorHaitiAreaArray& areas, const CAnchor* layer) {
    if (!layer) {
        return false;
    }
    // Read before the deletion, since the layer may no longer exist after it.
    const int range = layer->rangeIndex;
    if (!areas.DeleteAnchor(layer)) {
        return false;
    }
    if (CAnchorHaitiArea* area = areas.GetAt(range)) {
        // An emptied range goes back to -1, the count that stands for "not set", and keeps its
        // last first offset. Otherwise the front layer gives the offset, because the deleted one
        // may have been the front.
        area->count = area->anchors.empty() ? -1 : static_cast<int>(area->anchors.size());
        if (!area->anchors.empty()) {
            area->firstOffset = area->anchors.front().offset;
        }
    }
    return true;
}

bool RemakeGeotextHaiti(CAnchorHaitiAreaArray& areas, CAnchor& layer, PositionValue which, double value,
                        bool risesToRight) {
    const CAnchorHaitiArea* area = areas.GetAt(layer.rangeIndex);
    if (!isvalids(value) || !area || area->slope.size() < 2) {
        return false;
    }
    // The slope may be stored from either end, so the upper and lower elevations are picked by
    // value and not by position.
    const double top = std::max(area->slope.front().y, area->slope.back().y);
    const double bottom = std::min(area->slope.front().y, area->slope.back().y);
    CDPoint point;
    switch (which) {
        case PositionValue::Offset:
            // The offset is measured down from the top for reference point 0 and up from the
            // bottom otherwise. With a top of 10, a bottom of 2 and an offset of 1.5, the layer
            // goes to elevation 8.5 or 3.5.
            point = area->PointAtElevation(area->referencePoint == 0 ? top - value : bottom + value);
            break;
        case PositionValue::X: point = area->PointAtX(value); break;
        case PositionValue::Y: point = area->PointAtElevation(value); break;
    }
    // A value outside the face leaves the layer where it is.
    if (!point.IsValidPoint()) {
        return false;
    }
    layer.head = point;
    // The head is already in place, so the remaining values are asked for as after an edit of X,
    // whichever value the user changed.
    areas.RemakeAnchorHaiti(layer.rangeIndex, &layer, static_cast<int>(PositionValue::X), risesToRight);
    RemakeGeotextBuild(layer, risesToRight);
    return true;
}

void RemakeGeotextBuild(CAnchor& layer, bool risesToRight) {
    if (!layer.head.IsValidPoint() || !isvalids(layer.lengthFree)) {
        layer.tip.ResetPoint();
        return;
    }
    layer.tip = {layer.head.x + (risesToRight ? 1 : -1) * layer.lengthFree, layer.head.y};
}

bool AutoCutLength(CAnchor& layer, const CShapeArray& strata, double unit) {
    if (!layer.head.IsValidPoint() || !layer.tip.IsValidPoint()) {
        return false;
    }
    const CDPoint boundary = FirstBoundary(layer, strata);
    if (!boundary.IsValidPoint()) {
        return false;
    }
    // An unset, zero or negative unit falls back to 0.01, so the rounding has a usable step.
    const double step = isvalids(unit) && unit > 0.0 ? unit : 0.01;
    const double distance = std::hypot(boundary.x - layer.head.x, boundary.y - layer.head.y);
    // With a step of 0.5, a crossing at 3.499995 becomes 3.500005 and keeps 3.5 where plain
    // rounding down would give 3.0. Only the length changes here; the tip stays at its old place
    // until RemakeGeotextBuild is called.
    layer.lengthFree = CUnitFilter::GetRoundDownByValue(distance + kCutAllowance, step);
    return true;
}

bool LiesInOneStratum(const CAnchor& layer, const CShapeArray& strata) {
    if (!layer.head.IsValidPoint() || !layer.tip.IsValidPoint()) {
        // A layer without both ends has nothing to test and passes.
        return true;
    }
    const double length = std::hypot(layer.tip.x - layer.head.x, layer.tip.y - layer.head.y);
    // The strata are looked up slightly inside each end, 0.0005 m for a layer of 5 m, because a
    // point right on an outline belongs to no single stratum.
    const double inset = 0.0001 * length;
    const double ux = (layer.tip.x - layer.head.x) / length;
    const double uy = (layer.tip.y - layer.head.y) / length;
    const CDPoint nearHead{layer.head.x + inset * ux, layer.head.y + inset * uy};
    const CDPoint nearTip{layer.tip.x - inset * ux, layer.tip.y - inset * uy};
    const CSpStratum* first = strata.FindPolygon(nearHead);
    const CSpStratum* second = strata.FindPolygon(nearTip);
    // Equal strata at both ends are not enough: the layer may pass through another one between
    // them, which the crossing search finds. An end outside all strata fails.
    return first && first == second && !FirstBoundary(layer, strata).IsValidPoint();
}

}  // namespace geotextile
