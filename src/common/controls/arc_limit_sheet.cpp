#include "common/controls/arc_limit_sheet.h"

#include <utility>

#include "platform/base/text.h"
#include "platform/ui/prompts.h"

namespace {

constexpr int kDecimals = 4;
constexpr COLORREF kLockedBackground = 0xC8C8C8;
constexpr const char* kLimitNames[] = {"末端のX座標 (m)", "頭部のX座標 (m)"};

std::vector<InputColumn<ArcLimit>> LimitColumns() {
    const auto bound = [](const char* heading, double ArcLimit::*member) {
        return NumberColumn(heading, member, AnyNumber(kDecimals), {.minChars = 12})
            .LockedWhen([](const ArcLimit& limit) { return !limit.enabled; });
    };
    return {CheckColumn("考慮", &ArcLimit::enabled), bound("開始", &ArcLimit::lower), bound("終了", &ArcLimit::upper)};
}

/// Whether two bounds look alike in a cell. A stored bound may have more decimals than the sheet shows.
bool ShowAlike(double a, double b) {
    return FormatFixed(a, kDecimals) == FormatFixed(b, kDecimals);
}

}  // namespace

ArcLimitSheet::ArcLimitSheet()
    : InputTable<ArcLimit>(LimitColumns(),
                           {.recordHeadings = {kLimitNames[0], kLimitNames[1]}, .lockBackColor = kLockedBackground}) {}

void ArcLimitSheet::Load(const std::array<ArcLimit, 2>& limits) {
    m_limits.assign(limits.begin(), limits.end());
    Bind(m_limits);
}

bool ArcLimitSheet::IsChanged(const std::array<ArcLimit, 2>& limits) const {
    for (size_t i = 0; i < limits.size(); ++i) {
        const ArcLimit& shown = m_limits.at(i);
        const ArcLimit& given = limits[i];
        const bool sameBounds = ShowAlike(shown.lower, given.lower) && ShowAlike(shown.upper, given.upper);
        if (shown.enabled != given.enabled || (shown.enabled && !sameBounds)) {
            return true;
        }
    }
    return false;
}

std::array<ArcLimit, 2> ArcLimitSheet::Shown() const {
    std::array<ArcLimit, 2> shown;
    for (size_t i = 0; i < shown.size(); ++i) {
        ArcLimit limit = m_limits.at(i);
        limit.lower = AsKept(limit.lower, kDecimals);
        limit.upper = AsKept(limit.upper, kDecimals);
        if (AllSet(limit.lower, limit.upper) && limit.lower > limit.upper) {
            std::swap(limit.lower, limit.upper);
        }
        shown[i] = limit;
    }
    return shown;
}

bool ArcLimitSheet::CheckOrder() {
    for (size_t i = 0; i < m_limits.size(); ++i) {
        const ArcLimit& limit = m_limits[i];
        if (limit.enabled && AllSet(limit.lower, limit.upper) &&
            AsKept(limit.lower, kDecimals) > AsKept(limit.upper, kDecimals)) {
            ui::MessageBox(CString(kLimitNames[i]) +
                           " の開始が終了を超えています。\n開始には終了以下の値を入力してください。");
            SetActiveRecord(static_cast<int>(i), 1);
            SetFocus();
            return false;
        }
    }
    return true;
}
