#include "piles/pile_range/kuihani_dlg.h"

#include "common/study_ui/planned_fs_binding.h"
#include "common/study_ui/study_dlg.h"
#include "common/study_ui/working_copy.h"
#include "piles/pile_range/kuihani_result_table.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/ui/prompts.h"

namespace {

constexpr char kTitle[] = "杭はね上げ、杭下方すべりによる杭範囲特定";

}  // namespace

CKuihaniDlg::CKuihaniDlg(CWnd* parent)
    : CResizableDlg(parent, kTitle),
      m_output(
          *this, m_data.Context(), [this] { return GetKuihaniClipboardText(m_data); }, "Word 出力") {
    m_pages.AddPage(m_conditions);
    m_pages.AddPage(m_results);
    SetResizableLayout(m_caseSheet, m_pages,
                       ui::Row{m_editConditions, m_calculate, ui::Stretch{}, m_output.print, m_output.word,
                               OkButton("閉じる"), CancelButton()});
}

void CKuihaniDlg::SetData(const CKuihaniData& data) {
    m_data.Copy(data);
    PileChecks& checks = m_data.checks;
    for (ConditionPair* plannedFs : {&checks.kickUpPlannedFs, &checks.lowerPlannedFs, &checks.soilAbovePlannedFs}) {
        PlannedFsBinding::Complete(*plannedFs, *m_data.Context().workingCase);
    }
}

ReportContent CKuihaniDlg::GetReportContent() const {
    ReportContent content{kTitle, m_results.GetReportTables(), m_data.Selected().GetActiveNum()};
    content.tables.insert(content.tables.begin(), m_conditions.GetReportTable());
    return content;
}

void CKuihaniDlg::ShowPage(Shown page) {
    const bool results = page == Shown::Results;
    m_pages.SetCurSel(static_cast<int>(page));
    if (results) {
        m_results.SetFocus();
    } else {
        m_conditions.SetFocus();
    }
    m_calculate.EnableWindow(!results);
    for (ui::Button* button : {&m_editConditions, &m_output.print, &m_output.word}) {
        button->EnableWindow(results);
    }
}

/// Keeps the section's record of the cohesionless lower segment. No slip surface reads it, so a face that was added
/// earlier keeps its Fs.
void CKuihaniDlg::NoteLowerStrength() {
    const LowerSlideRule& lower = m_data.checks.lower;
    if (lower.strength == LowerStrength::StratumNoCohesion) {
        m_data.Context().list->specifiedStrengths[2] = {0.0, lower.angle != 0.0 ? lower.frictionAngle : 0.0};
    }
}

void CKuihaniDlg::RunTrials() {
    m_run.Run({.makeTrials = [this] { return m_data.SetDataArray(); },
               .calculate = [this](int index) { m_data.Keisan(index); },
               .activate = [this](int index) { m_data.Selected().SetActiveNum(index); },
               .makeTable = [this](int) { return m_results.BeginRun(); }});
    ShowPage(Shown::Results);
}

void CKuihaniDlg::OnInitDialog() {
    m_caseSheet.Show(m_data.Context());
    ShowPage(Shown::Conditions);
}

void CKuihaniDlg::OnOK() {
    CloseWithWorkingCopy(*this, [this] { return m_conditions.UpdateGetData(); });
}

void CKuihaniDlg::OnDestroy() {
    m_data.DeleteKuihani();
    m_data.Context().InvalidateView();
}

void CKuihaniDlg::OnButtonKeisan() {
    if (!m_conditions.UpdateGetData()) {
        return;
    }
    if (!m_data.CheckInputData()) {
        ui::MessageBox(kMissingConditions);
    } else if (!m_data.checks.kickUp.HasFrictionAngles(m_data.Context())) {
        ui::MessageBox(kMissingFrictionAngle);
    } else {
        NoteLowerStrength();
        RunTrials();
    }
}
