#include "platform/input/view/view_inf.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The scale stays within these bounds, so that a position can always be converted both ways.
constexpr double kMinScale = 1e-7;
constexpr double kMaxScale = 1e6;

}  // namespace

void ViewInf::CalcScale(const SectionExtent& range, const CRect& area) {
    constexpr double kLeastSize = 0.001;
    m_area = area.Normalized();
    const double fitting = std::min(m_area.Width() / std::max(range.Width(), kLeastSize),
                                    m_area.Height() / std::max(range.Height(), kLeastSize));
    m_scale = std::clamp(fitting, kMinScale, kMaxScale);
    const CDPoint middle((range.left + range.right) / 2, (range.bottom + range.top) / 2);
    m_origin = m_area.CenterPoint() + CSize{-middle.x * m_scale, middle.y * m_scale};
}

void ViewInf::Zoom(double factor, CPoint center) {
    const CDPoint fixed = ToWorld(center);
    m_scale = std::clamp(m_scale * factor, kMinScale, kMaxScale);
    Pan(center - ToDevice(fixed));
}

void ViewInf::Pan(CSize offset) {
    m_origin = m_origin + offset;
}

SectionExtent ViewInf::GetVisibleRange() const {
    const CDPoint topLeft = ToWorld(m_area.TopLeft());
    const CDPoint bottomRight = ToWorld(m_area.BottomRight());
    return {.left = topLeft.x, .right = bottomRight.x, .bottom = bottomRight.y, .top = topLeft.y};
}

CPoint ViewInf::ToDevice(const CDPoint& point) const {
    if (!point.IsValidPoint()) {
        return {kNotSet, kNotSet};
    }
    return m_origin + CSize{point.x * m_scale, -point.y * m_scale};
}

CDPoint ViewInf::ToWorld(CPoint point) const {
    return {(point.x - m_origin.x) / m_scale, (m_origin.y - point.y) / m_scale};
}

ViewInf::GridTicks ViewInf::GetGridTicks(double low, double high, double leastGap) const {
    constexpr size_t kMostTicks = 200;
    const double leastStep = leastGap / m_scale;
    const double decade = std::pow(10.0, std::floor(std::log10(leastStep)));
    const double step = decade * (leastStep <= 2 * decade ? 2 : leastStep <= 5 * decade ? 5 : 10);
    GridTicks ticks{.decimals = step >= 1 ? 0 : step >= 0.1 ? 1 : step >= 0.01 ? 2 : 3};
    for (double n = std::ceil(low / step); n * step <= high && ticks.values.size() < kMostTicks; ++n) {
        ticks.values.push_back(n * step);
    }
    return ticks;
}
