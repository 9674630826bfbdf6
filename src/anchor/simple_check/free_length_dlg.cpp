#include "anchor/simple_check/free_length_dlg.h"

#include <cmath>

#include "anchor/reference/reference_dlgs.h"
#include "platform/ui/prompts.h"

namespace {

/// Two anchors stand at the same place when their heads are closer than this (m).
constexpr double kSamePlace = 0.0001;

}  // namespace

CFreeLengthDlg::CFreeLengthDlg(CWnd* parent)
    : CDialog(parent, "自由長設定"),
      m_sheet({NumberColumn(CString("配置\n範囲"), &Row::range, {.decimals = 0}).LockedWhen([](const Row&) {
                   return true;
               }),
               NumberColumn(CString("X (m)"), &Row::x, AnyNumber(4), {.group = "アンカー配置位置"})
                   .LockedWhen([](const Row&) { return true; }),
               NumberColumn(CString("Y (m)"), &Row::y, AnyNumber(4), {.group = "アンカー配置位置"})
                   .LockedWhen([](const Row&) { return true; }),
               NumberColumn(CString("自由長\n(m)"), &Row::freeLength, {.decimals = 4, .min = 0.0, .max = 999.0})
                   .LockedWhen([](const Row& row) { return !row.hasFreeLength; })},
              {.visibleRows = 10}) {
    SetLayout(ui::Column{
        m_sheet,
        ui::Grid{{"すべり面からの余裕長 =", m_margin, "(m)"}, {"自由長の丸め           =", m_rounding, "(m)"}},
        ui::Row{m_reference, ui::Stretch{}, OkButton("OK"), CancelButton("ｷｬﾝｾﾙ")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
    m_sheet.Bind(m_rows);
    m_sheet.OnRecordChanged([this](int record, int field) {
        if (field == 3) {
            OnFreeLengthTyped(record);
        }
    });
    m_sheet.OnFieldEntered([this](int record, int) { OnRowEntered(record); });
    m_margin.OnKillFocus([this] { OnMargin(); });
    m_rounding.OnKillFocus([this] { OnRounding(); });
    m_reference.OnClick([this] { CAboutMarginLengthDlg(this).DoModal(); });
}

void CFreeLengthDlg::SetData(CAnchorData* data, CWnd* view) {
    m_data = data;
    m_view = view;
    m_backup = *data;
}

void CFreeLengthDlg::ClearData() {
    m_backup = CAnchorData{};
    m_anchors.clear();
}

void CFreeLengthDlg::OnInitDialog() {
    ControlInitialize();
    m_margin.SetValue(m_data ? m_data->freeMargin : kNotSet);
    m_rounding.SetValue(m_data ? m_data->freeRounding : kNotSet);
}

void CFreeLengthDlg::ControlInitialize() {
    if (!m_data) {
        return;
    }
    m_data->CreateArrayDataFromEditingArea(m_anchors);
    m_rows.clear();
    for (CAnchor* anchor : m_anchors) {
        if (!isvalids(anchor->lengthFree)) {
            anchor->lengthFree = m_data->RequiredFreeLength(*anchor);
        }
        m_rows.push_back({.range = anchor->rangeIndex + 1,
                          .x = anchor->head.x,
                          .y = anchor->head.y,
                          .freeLength = anchor->lengthFree,
                          .hasFreeLength = isvalids(anchor->lengthFree)});
    }
    m_sheet.ShowRecords();
    m_data->SetActiveNum(m_anchors.empty() ? -1 : 0);
    Repaint();
}

void CFreeLengthDlg::CalcFreeLength() {
    for (CAnchor* anchor : m_anchors) {
        const double required = m_data->RequiredFreeLength(*anchor);
        CAnchor* same = FindSameAnchor(*anchor, anchor->lengthFree, anchor->rangeIndex);
        anchor->RemakeAnchor(required, m_data->model.lengthBody, false);
        if (same) {
            same->RemakeAnchor(required, m_data->model.lengthBody, false);
        }
    }
}

CAnchor* CFreeLengthDlg::FindSameAnchor(const CAnchor& anchor, double freeLength, double rangeNumber) {
    for (int i = 0; i < m_data->GetSizeAllAnchor(); ++i) {
        CAnchor* other = m_data->GetArrayAnchor(i);
        if (other == &anchor || !other->ReachesSlipSurface() || !other->head.IsValidPoint() ||
            std::hypot(other->head.x - anchor.head.x, other->head.y - anchor.head.y) >= kSamePlace) {
            continue;
        }
        if (isvalids(freeLength) && other->lengthFree != freeLength) {
            continue;
        }
        if (rangeNumber != -1.0 && other->rangeIndex != -1 && other->rangeIndex != rangeNumber) {
            continue;
        }
        return other;
    }
    return nullptr;
}

// Leaving either field lays the required free lengths anew, and so also replaces the lengths that were typed.
void CFreeLengthDlg::OnMargin() {
    const double margin = m_margin.GetValue();
    if (!m_data || !isvalids(margin)) {
        return;
    }
    m_data->freeMargin = margin;
    CalcFreeLength();
    ControlInitialize();
}

void CFreeLengthDlg::OnRounding() {
    const double rounding = m_rounding.GetValue();
    if (!m_data || !isvalids(rounding) || !isvalids(m_margin.GetValue())) {
        return;
    }
    m_data->freeRounding = rounding;
    CalcFreeLength();
    ControlInitialize();
}

// A typed length is held against the unrounded required one, in centimetres up, whatever the rounding step.
void CFreeLengthDlg::OnFreeLengthTyped(int record) {
    if (record < 0 || record >= static_cast<int>(m_anchors.size())) {
        return;
    }
    CAnchor& anchor = *m_anchors[static_cast<std::size_t>(record)];
    Row& row = m_rows[static_cast<std::size_t>(record)];
    const double typed = isvalids(row.freeLength) ? row.freeLength : 0.0;
    const double least = CUnitFilter::RoundUnitUp(m_data->UnroundedFreeLength(anchor), UnitKind::FreeLength);
    if (isvalids(least) && typed < least) {
        ui::MessageBox(Format("(必要な自由長に達していません)\n\n 必要長 %.2fm", least));
        row.freeLength = anchor.lengthFree;
        m_sheet.ShowRecord(record);
        return;
    }
    CAnchor* same = FindSameAnchor(anchor, anchor.lengthFree, anchor.rangeIndex);
    anchor.RemakeAnchor(typed, m_data->model.lengthBody, true);
    if (same) {
        same->RemakeAnchor(typed, m_data->model.lengthBody, true);
    }
    Repaint();
}

void CFreeLengthDlg::OnRowEntered(int record) {
    if (m_data && record >= 0 && record < static_cast<int>(m_anchors.size())) {
        m_data->SetActiveNum(record);
        Repaint();
    }
}

void CFreeLengthDlg::OnOK() {
    if (!isvalids(m_margin.GetValue())) {
        ui::MessageBox("余裕長の欄が入力されていません。", {.caption = "余裕長設定"});
        return;
    }
    if (!isvalids(m_rounding.GetValue())) {
        ui::MessageBox("自由長の丸めの欄が入力されていません。", {.caption = "丸め設定"});
        return;
    }
    EndDialog(IDOK);
}

void CFreeLengthDlg::Repaint() const {
    if (m_view) {
        m_view->Invalidate();
    }
}
