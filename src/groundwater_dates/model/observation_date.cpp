#include "groundwater_dates/model/observation_date.h"

#include <algorithm>

#include "platform/base/archive.h"

namespace {

double Difference(double a, double b) {
    return AllSet(a, b) ? a - b : kNotSet;
}

void TakeRaised(CDPoint& target, const CDPoint& source, double offset) {
    if (source.IsValidPoint()) {
        target.SetPoint(source.x, source.y + offset);
    }
}

void TakeRaised(LineEnd& target, const LineEnd& source, double offset) {
    TakeRaised(target.end, source.end, offset);
    TakeRaised(target.extension, source.extension, offset);
}

}  // namespace

double CPerDateGroundWater::GetWaterLevel(int gauge) const {
    return HasValue(gauge) ? values[gauge].level : kNotSet;
}

double CPerDateGroundWater::GetWaterHigh(int gauge) const {
    return HasValue(gauge) ? values[gauge].elevation : kNotSet;
}

int CPerDateGroundWater::GetCountSurvey(int gauge) const {
    return HasValue(gauge) ? values[gauge].readingCount : 0;
}

void CPerDateGroundWater::SetWaterLevel(int gauge, double level, Counting counting) {
    if (!HasValue(gauge)) {
        return;
    }
    CPerDateGroundWaterValue& value = values[gauge];
    value.level = level;
    if (!value.IsValue()) {
        value.readingCount = 0;
    } else if (counting == Counting::AddReading) {
        ++value.readingCount;
    }
}

void CPerDateGroundWater::SetWaterHigh(int gauge, double head) {
    if (HasValue(gauge)) {
        values[gauge].elevation = Difference(head, values[gauge].level);
    }
}

void CPerDateGroundWater::SetWaterHigh(int gauge, double head, double elevation) {
    if (!HasValue(gauge)) {
        return;
    }
    if (!isvalids(head)) {
        values[gauge].elevation = kNotSet;
        return;
    }
    values[gauge].elevation = elevation;
    SetWaterLevel(gauge, Difference(head, elevation));
}

void CPerDateGroundWater::SetAdjustedValueFlag(int gauge) {
    if (HasValue(gauge)) {
        values[gauge].adjusted = true;
    }
}

void CPerDateGroundWater::SetTanbu(const CDPoint& leftEnd, const CDPoint& rightEnd) {
    left = {.end = leftEnd};
    right = {.end = rightEnd};
}

void CPerDateGroundWater::SetTanbuL(const LineEnd& points, double offset) {
    TakeRaised(left, points, offset);
}

void CPerDateGroundWater::SetTanbuR(const LineEnd& points, double offset) {
    TakeRaised(right, points, offset);
}

bool CPerDateGroundWater::IsMakeGroundWaterLine() const {
    return std::ranges::all_of(values, isvalids, &CPerDateGroundWaterValue::elevation);
}

std::vector<CDPoint> CPerDateGroundWater::GetGaugePoints(const GaugeArray& gauges) const {
    std::vector<CDPoint> points;
    for (int gauge = 0; gauge < std::ssize(gauges); ++gauge) {
        points.emplace_back(gauges[gauge].GetPositionX(), GetWaterHigh(gauge));
    }
    return points;
}

bool CPerDateGroundWater::CreateTikaSuii(const GaugeArray& gauges, const CShape* fitTo) {
    if (!IsMakeGroundWaterLine()) {
        return false;
    }
    std::vector<CDPoint> points = GetGaugePoints(gauges);
    points.insert(points.begin(), {left.end, left.extension});
    points.insert(points.end(), {right.extension, right.end});
    std::erase_if(points, [](const CDPoint& point) { return !point.IsValidPoint(); });
    line.SetPoints(std::move(points));

    if (CSpWaterLevel fitted; fitTo && fitted.CreateFitSuii(*fitTo, line)) {
        line.CopySuii(fitted);
    }
    return true;
}

void CPerDateGroundWater::CopyWithoutValues(const CPerDateGroundWater& source) {
    time = source.time;
    left.end = source.left.end;
    right.end = source.right.end;
    result = source.result;
}

void CPerDateGroundWater::Copy(const CPerDateGroundWater& source) {
    CopyWithoutValues(source);
    values = source.values;
}

void CPerDateGroundWater::Serialize(CArchive& ar) {
    ar.Exchange(time, left.end.x, left.end.y, right.end.x, right.end.y, values);
}
