#include "common/dialogs/arc_limit_range_dlg.h"

#include <utility>

#include "platform/base/text.h"
#include "platform/calc/search/repeate_key.h"

namespace {

enum Column { kSwitch = 1, kLower, kUpper };
constexpr int kRows[] = {1, 2};
constexpr int kDecimals = 4;
constexpr COLORREF kLockedBackground = 0xC8C8C8;

ui::SheetSetup LimitSheet() {
    const auto bound = [](const char* heading) {
        return ui::SheetColumn{.heading = heading, .type = ui::CellType::Number(kDecimals), .minChars = 12};
    };
    return {.columns = {{.heading = "考慮", .type = ui::CellType::Check()}, bound("開始"), bound("終了")},
            .rowHeadings = {"末端のX座標 (m)", "頭部のX座標 (m)"}};
}

ArcLimit& LimitOfRow(CRepeateKey& conditions, int row) {
    return conditions.limits.at(static_cast<size_t>(row - 1));
}

/// Whether two bounds look alike in a cell. A stored bound may have more decimals than the sheet shows.
bool ShowAlike(double a, double b) {
    return FormatFixed(a, kDecimals) == FormatFixed(b, kDecimals);
}

}  // namespace

CArcLimitRangeDlg::CArcLimitRangeDlg(CWnd* parent) : CDialog(parent, "円弧の制限範囲"), m_sheet(LimitSheet()) {
    SetKeyRules({.enter = ui::EnterKey::MovesOn});
    SetLayout(ui::Column{
        m_sheet,
        ui::Group{"すべり面頭部のY座標が、掘削標高以下の場合", m_lowHeads},
        ui::Row{ui::Stretch{}, OkButton(), CancelButton()},
    });
    m_sheet.SetLockBackColor(kLockedBackground);
    m_sheet.OnEdited([this] { RenewLocks(); });
}

void CArcLimitRangeDlg::SetData(CRepeateKey& conditions, bool excludeLowHeads) {
    m_conditions = &conditions;
    m_excludedAtFirst = excludeLowHeads;
    m_lowHeads.SetValue(excludeLowHeads ? 1 : 0);
}

void CArcLimitRangeDlg::OnInitDialog() {
    for (const int row : kRows) {
        const ArcLimit& limit = LimitOfRow(*m_conditions, row);
        m_sheet.SetText(kSwitch, row, limit.enabled ? 1 : 0);
        m_sheet.SetText(kLower, row, limit.lower, kDecimals);
        m_sheet.SetText(kUpper, row, limit.upper, kDecimals);
    }
    RenewLocks();
}

void CArcLimitRangeDlg::RenewLocks() {
    for (const int row : kRows) {
        m_sheet.SetLock(kLower, row, kUpper, row, !ReadRow(row).enabled);
    }
}

ArcLimit CArcLimitRangeDlg::ReadRow(int row) const {
    return {m_sheet.GetTextInt(kSwitch, row) != 0, m_sheet.GetText(kLower, row), m_sheet.GetText(kUpper, row)};
}

bool CArcLimitRangeDlg::IsChanged() const {
    for (const int row : kRows) {
        const ArcLimit shown = ReadRow(row);
        const ArcLimit& given = LimitOfRow(*m_conditions, row);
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
    for (const int row : kRows) {
        ArcLimit limit = ReadRow(row);
        if (AllSet(limit.lower, limit.upper) && limit.lower > limit.upper) {
            std::swap(limit.lower, limit.upper);
        }
        LimitOfRow(*m_conditions, row) = limit;
    }
    m_excludedAtFirst = GetExcludeLowHeads();
    EndDialog(IDOK);
}
