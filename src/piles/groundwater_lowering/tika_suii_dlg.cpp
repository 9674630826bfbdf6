#include "piles/groundwater_lowering/tika_suii_dlg.h"

#include "common/study_ui/trial_columns.h"

CTikaSuiiDlg::CTikaSuiiDlg(CWnd* parent)
    : StudyDialog(parent, {.title = "自動計算－地下水位計算",
                           .progressStatus = "地下水位計算により図形を作成中...",
                           .wordCaption = "Word 出力",
                           .plannedFs = kStudyPlannedFsAtCalculation}) {
    SetStudyLayout({{" 平行水位変化 ", m_heikou}, {" くさび水位変化 ", m_kusabi}});
}

void CTikaSuiiDlg::AddColumns(ResultTable& table) const {
    table.Add(
        TrialColumn({"変化量\nΔh (m)", "変化量Δh(m)"}, WorkingCopy().Selected<CTikaSuiiBase>(), &CTikaSuii::change));
    table.Add(StabilityColumns(WorkingCopy(), kGroundwaterLoweringColumns));
}
