#include "piles/effective_resistance/mass_outline.h"

#include <algorithm>

#include "platform/input/shapes/water_level.h"

namespace {

std::vector<Segment> KeisanSlice(const CSliceList& slices) {
    const CSlice& first = slices.GetAt(0);
    std::vector<Segment> boundaries = {
        {{first.GetLeftX(), first.GetTopY().left}, {first.GetLeftX(), first.GetBottomY().left}}};
    const std::optional<SliceRange> overCrack = slices.GetCrackSlices();
    for (int i = 0; i < slices.GetSize(); ++i) {
        if (overCrack && i == overCrack->first) {
            i = overCrack->last;
        }
        const CSlice& slice = slices.GetAt(i);
        boundaries.push_back(
            {{slice.GetRightX(), slice.GetTopY().right}, {slice.GetRightX(), slice.GetBottomY().right}});
    }
    return boundaries;
}

std::vector<CDPoint> KeisanTikei(CShape topography, const SliceRect& extent) {
    constexpr double kEndTolerance = 0.00001;
    topography.LeftToRight();
    std::vector<CDPoint> ground = {{extent.left, topography.GetY(extent.left)}};
    for (const CDPoint& point : topography.GetPoints()) {
        if (point.x - extent.left > -kEndTolerance && point.x - extent.right < kEndTolerance) {
            ground.push_back(point);
        }
    }
    ground.emplace_back(extent.right, topography.GetY(extent.right));
    return ground;
}

CSlideDrawObj KeisanSuberi(const CSliceList& slices, bool endsAtCrack) {
    const CSlideDrawObj& whole = slices.GetSlideObj();
    if (!endsAtCrack || !slices.GetCrackCoordinates()) {
        return whole;
    }
    const SlideHalves halves = whole.CutAtX(slices.GetCrackCoordinates()->bottom.x);
    return (slices.IsRightUpper() ? halves.left : halves.right).value_or(whole);
}

CDPoint WaterPoint(double x, double y, bool reachesSlipSurface) {
    CDPoint point(x, y);
    point.SetFlag(reachesSlipSurface ? 1 : 0);
    return point;
}

bool IsWet(const CSlice& slice) {
    return AllSet(slice.GetWaterLev().left, slice.GetWaterLev().right);
}

/// Adds the points that the slices between the two outer ones give to a water line.
void InsertSlicePoints(const CSliceList& slices, std::vector<CDPoint>& line) {
    bool inWater = false;
    for (int i = 1; i + 1 < slices.GetSize(); ++i) {
        const CSlice& slice = slices.GetAt(i);
        const auto place = std::ranges::upper_bound(line, slice.GetLeftX(), {}, &CDPoint::x);
        if (!IsWet(slice)) {
            line.insert(place, WaterPoint(slice.GetLeftX(), slice.GetBottomY().left, false));
        } else if (!inWater) {
            line.insert(place, WaterPoint(slice.GetLeftX(), slice.GetWaterLev().left, true));
        } else if (!IsWet(slices.GetAt(i + 1))) {
            line.insert(place, WaterPoint(slice.GetRightX(), slice.GetWaterLev().right, true));
        }
        inWater = IsWet(slice);
    }
}

}  // namespace

MassOutline::MassOutline(const CSliceList& slices, const CShape& topography, bool endsAtCrack) {
    if (slices.GetSize() == 0) {
        return;
    }
    extent = slices.GetRect();
    boundaries = KeisanSlice(slices);
    ground = KeisanTikei(topography, extent);
    slipLine = KeisanSuberi(slices, endsAtCrack);
    crack = slices.GetCrackCoordinates();
}

std::vector<CDPoint> KeisanSuii(const CSpWaterLevel* water, const CSliceList& slices) {
    if (!water || slices.GetSize() == 0) {
        return {};
    }
    const SliceRect extent = slices.GetRect();
    const CShape across = CShape(water->GetProfile()).GetShapePointRange(extent.left, extent.right);
    std::vector<CDPoint> line;
    for (const CDPoint& point : across.GetPoints()) {
        line.push_back(WaterPoint(point.x, point.y, slices.GetSlideObj().GetY(point.x) <= point.y));
    }
    InsertSlicePoints(slices, line);
    return line;
}
