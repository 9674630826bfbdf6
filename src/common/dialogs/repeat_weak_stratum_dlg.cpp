#include "common/dialogs/repeat_weak_stratum_dlg.h"

#include <algorithm>

#include "platform/calc/search/arc_case.h"
#include "platform/input/shapes/stratum.h"
#include "platform/input/soils/stratum_prop.h"
#include "platform/ui/prompts.h"

namespace {

constexpr int kDecimals = 3;

}  // namespace

CRepeatWeakStratumDlg::CRepeatWeakStratumDlg() : CDialog(nullptr, "盛土内亀裂"), m_lineSheet(PointTable()) {
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
    SetLayout(ui::Column{
        ui::Group{"亀裂深さ",
                  ui::Column{
                      m_kind[0],
                      ui::Indent{ui::Column{"断面をクリックすると、点を追加します。", m_lineSheet}},
                      ui::Row{m_kind[1], m_depth, "m"},
                      m_kind[2],
                  }},
        ui::Row{"円弧が沿う弱層", m_weakSoil},
        ui::Row{ui::Stretch{}, OkButton(), CancelButton()},
    });
}

void CRepeatWeakStratumDlg::SetParentDlg(CWnd* parent, CWnd* view, std::function<void(bool ok)> onClosed) {
    m_parent = parent;
    m_view = view;
    m_onClosed = std::move(onClosed);
}

void CRepeatWeakStratumDlg::SetData(CArcCase& arcCase, const std::vector<CSpStratum>& strata) {
    m_arcCase = &arcCase;
    m_given.SetData(arcCase);
    std::vector<std::string> names{"なし"};
    m_soils.clear();
    for (const CSpStratum& stratum : strata) {
        const int soil = stratum.GetPropIndex();
        if (soil >= 0 && std::ranges::find(m_soils, soil) == m_soils.end()) {
            m_soils.push_back(soil);
            const CStratumProp* prop = stratum.GetPropPtr();
            names.push_back(prop ? prop->layerName + " " + prop->soilName : Format("土層 %d", soil + 1));
        }
    }
    m_weakSoil.SetItems(names);
}

void CRepeatWeakStratumDlg::Show() {
    m_changed = false;
    Create(m_parent);
    m_kind.SetValue(static_cast<int>(m_given.crackDepth.kind));
    m_depth.SetValue(m_given.crackDepth.depth);
    m_line = m_given.crackDepth.line;
    m_lineSheet.Bind(m_line);
    const auto found = std::ranges::find(m_soils, m_given.weakSoil);
    m_weakSoil.SetValue(found == m_soils.end() ? 0 : static_cast<int>(found - m_soils.begin()) + 1);
    ShowWindow();
}

void CRepeatWeakStratumDlg::SetShapeMousePoint(const CDPoint& point) {
    if (!IsOpen() || m_kind.GetValue() != static_cast<int>(CrackDepthKind::Line)) {
        return;
    }
    std::erase_if(m_line, [](const CDPoint& row) { return !row.IsValidPoint(); });
    const CDPoint kept{AsKept(point.x, kDecimals), AsKept(point.y, kDecimals)};
    m_line.insert(std::ranges::upper_bound(m_line, kept.x, {}, &CDPoint::x), kept);
    m_lineSheet.Bind(m_line);
    if (m_view) {
        m_view->Invalidate();
    }
}

CRepWeakCrackKey CRepeatWeakStratumDlg::Shown() const {
    CRepWeakCrackKey shown = m_given;
    shown.crackDepth.kind = static_cast<CrackDepthKind>(m_kind.GetValue());
    shown.crackDepth.depth = m_depth.GetValue();
    shown.crackDepth.line = CompletePoints(m_line);
    const int soil = m_weakSoil.GetValue();
    shown.weakSoil = soil <= 0 ? -1 : m_soils[static_cast<size_t>(soil - 1)];
    return shown;
}

void CRepeatWeakStratumDlg::OnOK() {
    if (!CheckControls()) {
        return;
    }
    const CRepWeakCrackKey shown = Shown();
    if (const CString refusal = shown.crackDepth.Check(); !refusal.empty()) {
        ui::MessageBox(refusal);
        return;
    }
    if (shown.IsSame(m_given)) {
        Finish(false);
        return;
    }
    if (!m_confirmation.Agrees()) {
        return;
    }
    shown.SendData(*m_arcCase);
    m_given = shown;
    m_changed = true;
    Finish(true);
}

void CRepeatWeakStratumDlg::OnCancel() {
    Finish(false);
}

void CRepeatWeakStratumDlg::Finish(bool ok) {
    ShowWindow(false);
    if (m_onClosed) {
        m_onClosed(ok);
    }
}
