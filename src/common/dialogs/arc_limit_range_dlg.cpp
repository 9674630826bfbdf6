#include "common/dialogs/arc_limit_range_dlg.h"

#include <algorithm>
#include <utility>

#include "platform/base/text.h"

namespace {

constexpr int kDecimals = 4;
constexpr COLORREF kLockedBackground = 0xC8C8C8;

InputTable<ArcLimit> LimitTable() {
    const auto bound = [](const char* heading, double ArcLimit::*member) {
        return NumberColumn(heading, member, AnyNumber(kDecimals), {.minChars = 12})
            .LockedWhen([](const ArcLimit& limit) { return !limit.enabled; });
    };
    return InputTable<ArcLimit>(
        {CheckColumn("考慮", &ArcLimit::enabled), bound("開始", &ArcLimit::lower), bound("終了", &ArcLimit::upper)},
        {.recordHeadings = {"末端のX座標 (m)", "頭部のX座標 (m)"}, .lockBackColor = kLockedBackground});
}

/// Whether two bounds look alike in a cell. A stored bound may have more decimals than the sheet shows.
bool ShowAlike(double a, double b) {
    return FormatFixed(a, kDecimals) == FormatFixed(b, kDecimals);
}

}  // namespace

CArcLimitRangeDlg::CArcLimitRangeDlg(CWnd* parent) : CDialog(parent, "円弧の制限範囲"), m_sheet(LimitTable()) {
    SetKeyRules({.enter = ui::EnterKey::MovesOn});
    SetLayout(ui::Column{
        m_sheet,
        ui::Group{"すべり面頭部のY座標が、掘削標高以下の場合", m_lowHeads},
        ui::Row{ui::Stretch{}, OkButton(), CancelButton()},
    });
}

void CArcLimitRangeDlg::SetData(CRepeateKey& conditions, bool excludeLowHeads) {
    m_conditions = &conditions;
    m_excludedAtFirst = excludeLowHeads;
    m_lowHeads.SetValue(excludeLowHeads ? 1 : 0);
}

void CArcLimitRangeDlg::OnInitDialog() {
    m_limits.assign(m_conditions->limits.begin(), m_conditions->limits.end());
    m_sheet.Bind(m_limits);
}

bool CArcLimitRangeDlg::IsChanged() const {
    for (size_t i = 0; i < m_limits.size(); ++i) {
        const ArcLimit& shown = m_limits[i];
        const ArcLimit& given = m_conditions->limits.at(i);
        const bool sameBounds = ShowAlike(shown.lower, given.lower) && ShowAlike(shown.upper, given.upper);
        if (shown.enabled != given.enabled || (shown.enabled && !sameBounds)) {
            return true;
        }
    }
    return GetExcludeLowHeads() != m_excludedAtFirst;
}

void CArcLimitRangeDlg::OnOK() {
    if (!CheckControls()) {
        return;
    }
    if (!IsChanged()) {
        EndDialog(IDCANCEL);
        return;
    }
    for (size_t i = 0; i < m_limits.size(); ++i) {
        ArcLimit limit = m_limits[i];
        limit.lower = AsKept(limit.lower, kDecimals);
        limit.upper = AsKept(limit.upper, kDecimals);
        if (AllSet(limit.lower, limit.upper) && limit.lower > limit.upper) {
            std::swap(limit.lower, limit.upper);
        }
        m_conditions->limits.at(i) = limit;
    }
    m_excludedAtFirst = GetExcludeLowHeads();
    EndDialog(IDOK);
}
