#include "anchor/checks/step_conditions_block.h"

#include <initializer_list>

#include "anchor/checks/step_conditions.h"
#include "common/planned_fs.h"
#include "platform/calc/search/arc_case.h"
#include "platform/input/model/case.h"
#include "platform/reinforcement/anchor_driver.h"
#include "platform/ui/prompts.h"

CStepConditionsBlock::CStepConditionsBlock(CAnchorDriver& driver) : m_driver(driver), m_plannedFs(PlannedFsFormat()) {
    m_plannedFs.OnKillFocus([this] { OnPlannedFsLeft(); });
}

ui::Item CStepConditionsBlock::Layout() {
    return ui::Sequence{
        m_caseSheet,
        m_formulaSheet,
        ui::Row{ui::Column{m_rangeText, m_filterText}, ui::Stretch{},
                ui::Grid{ui::Row{m_arcRange, m_filters}, ui::Row{m_drawing, m_copyConditions}}},
    };
}

ui::Item CStepConditionsBlock::PlannedFsRow(ui::Button& calculate) {
    return ui::Row{"計画安全率 p.Fs =", m_plannedFs, ui::Stretch{}, calculate};
}

bool CStepConditionsBlock::IsRepeat() const {
    const CCase* analysisCase = m_driver.GetCase();
    return analysisCase && analysisCase->IsRepeatCaseSetting();
}

void CStepConditionsBlock::ShowForKind() {
    const bool repeat = IsRepeat();
    m_caseSheet.ShowWindow(!repeat);
    m_formulaSheet.ShowWindow(!repeat);
    if (!repeat) {
        CRepeatCondUtil::SetCalcCondSheetTitle(m_formulaSheet);
    }
    for (CWnd* control : std::initializer_list<CWnd*>{&m_rangeText, &m_filterText, &m_arcRange, &m_filters, &m_drawing,
                                                      &m_copyConditions}) {
        control->ShowWindow(repeat);
    }
}

void CStepConditionsBlock::Update() {
    if (IsRepeat()) {
        const CRepeateKey key = m_driver.GetDisplayKey();
        m_rangeText.SetWindowText(ArcLimitText(key));
        const CString note = m_note();
        m_filterText.SetWindowText(note.empty() ? FilterText(key) : FilterText(key) + "\n" + note);
    } else if (m_driver.GetCase()) {
        CRepeatCondUtil::SetCaseHeaderSheet(m_driver, m_caseSheet);
        CRepeatCondUtil::SetCalcCondSheetRow(m_driver, m_formulaSheet);
    }
}

void CStepConditionsBlock::ShowPlannedFs() {
    m_plannedFs.SetValue(m_driver.data.plannedFs);
}

void CStepConditionsBlock::OnPlannedFsLeft() {
    if (m_armed && TakePlannedFs(m_plannedFs, m_driver.data.plannedFs)) {
        m_onPlannedFs();
    }
}

bool CStepConditionsBlock::TakeEnteredPlannedFs() {
    if (!isvalids(m_plannedFs.GetValue())) {
        ui::MessageBox("計画安全率が入力されていません。");
        m_plannedFs.SetFocus();
        return false;
    }
    m_driver.data.plannedFs = m_plannedFs.GetValue();
    return true;
}

void CStepConditionsBlock::Close() {
    m_armed = false;
    m_driver.data.plannedFs = m_plannedFs.GetValue();
}
