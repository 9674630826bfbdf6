#include "piles/kick_up/haneage_dlg.h"

#include "common/study_ui/trial_columns.h"
#include "piles/pile_site/strength_report.h"

CHaneageDlg::CHaneageDlg(CWnd* parent)
    : StudyDialog(parent, {.title = "自動計算－はね上げ計算",
                           .progressStatus = "はね上げすべりにより図形を作成中...",
                           .plannedFs = kCasePlannedFs}) {
    SetStudyLayout({{" 標高変化 ", m_hyoukou}, {" 水平距離変化 ", m_suihei}, {"  角度変化  ", m_kakudo}});
}

void CHaneageDlg::AddColumns(ResultTable& table) const {
    const CHaneageBase& study = WorkingCopy().Selected<CHaneageBase>();
    table.Add(TrialColumn("標高\n(m)", study, [](const CHaneage& trial) { return trial.pileHead.y; }));
    table.Add(TrialColumn("水平距離\n(m)", study, [](const CHaneage& trial) { return trial.pileHead.x; }));
    table.Add(TrialColumn("角度\nθ(°)", study, [](const CHaneage& trial) { return trial.rule.angle; }));
    table.Add(StabilityColumns(WorkingCopy(), kPlainStabilityColumns));
}

CString CHaneageDlg::FindInputFault() const {
    const CHaneageBase& study = WorkingCopy().Selected<CHaneageBase>();
    if (!study.CheckInputData()) {
        return kMissingConditions;
    }
    return study.conditions.rule.HasFrictionAngles(study.Context()) ? "" : kMissingFrictionAngle;
}

std::vector<ReportTable> CHaneageDlg::MakeInputTables() const {
    std::vector<ReportTable> tables = StudyDialog::MakeInputTables();
    AppendStrengthValues(tables.back(), WorkingCopy().GetHaneageKyoudo().strength);
    return tables;
}
