#include "earthwork/soil_removal/haido_dlg.h"

#include "earthwork/stepped_slope/stepped_slope_columns.h"

CHaidoDlg::CHaidoDlg(CWnd* parent)
    : StudyDialog(parent, {.title = "自動計算－排土工計算",
                           .progressStatus = "排土工計算により図形を作成中...",
                           .plannedFs = kCasePlannedFs}) {
    SetStudyLayout({{" 基面高変化 ", m_kimenTaka},
                    {" 基面幅変化 ", m_kimenHaba},
                    {"  法高変化  ", m_noriTaka},
                    {" 法勾配変化 ", m_noriKoubai}},
                   {SlipConditionButton()});
}

void CHaidoDlg::AddColumns(ResultTable& table) const {
    const CHaidoBase& study = WorkingCopy().Selected<CHaidoBase>();
    table.Add(SteppedSlopeColumns(study, kHaidoTerms));
    table.Add(StabilityColumns(WorkingCopy(), kSoilRemovalColumns));
    table.Add(CutVolumeColumn(study));
}
