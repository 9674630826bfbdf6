/*
 * Puts the two road studies into one dialog, with buttons for what they share: the slope shape,
 * the slip conditions and the fill. The result columns and the printed input tables are made for
 * the study that is selected in the working copy.
 */
#include "earthwork/road/kiri_mori_dlg.h"

#include "common/study_ui/trial_columns.h"
#include "earthwork/fill_properties/fill_tables.h"
#include "earthwork/road/kiri_mori_nori_keijou_dlg.h"

namespace {

/// On the clipboard, a heading has neither its line break nor its blank.
ResultHeading Heading(const CString& onSheet) {
    // "センター\n標高 (m)" on the sheet becomes "センター標高(m)" on the clipboard.
    return {onSheet, ReplaceAll(ReplaceAll(onSheet, "\n", ""), " ", "")};
}

}  // namespace

CKiriMoriDlg::CKiriMoriDlg(CWnd* parent)
    : StudyDialog(parent, {.title = "自動計算－道路切盛土工計算",
                           .progressStatus = "切盛土工計算により図形を作成中...",
                           .plannedFs = kCasePlannedFsKeepingSeismic}) {
    // The pages stand in the order in which CKiriMoriData adds its studies, so both places must
    // change together.
    SetStudyLayout({{"水平距離変化", m_suihei}, {"  標高変化  ", m_hyoukou}},
                   {m_slopeShape, SlipConditionButton(), m_fill});
}

void CKiriMoriDlg::AddColumns(ResultTable& table) const {
    const CKiriMoriBase& study = WorkingCopy().Selected<CKiriMoriBase>();
    const auto add = [&](const char* heading, auto read) { table.Add(TrialColumn(Heading(heading), study, read)); };

    // Only the swept coordinate gets a column, because the other is the same in every trial.
    if (study.conditions.swept == SweptCoordinate::Elevation) {
        add("センター\n標高 (m)", [](const CKiriMori& trial) { return trial.centre.y; });
    } else {
        add("センター\n位置 (m)", [](const CKiriMori& trial) { return trial.centre.x; });
    }
    add("左交点\nX (m)", [](const CKiriMori& trial) { return trial.left.daylight.x; });
    add("左交点\nY (m)", [](const CKiriMori& trial) { return trial.left.daylight.y; });
    add("右交点\nX (m)", [](const CKiriMori& trial) { return trial.right.daylight.x; });
    add("右交点\nY (m)", [](const CKiriMori& trial) { return trial.right.daylight.y; });
    table.Add(StabilityColumns(WorkingCopy(), kRoadColumns));
    table.Add(CutVolumeColumn(study));
    table.Add(FillVolumeColumn(study));
}

std::vector<ReportTable> CKiriMoriDlg::MakeInputTables() const {
    std::vector<ReportTable> tables = StudyDialog::MakeInputTables();
    tables.push_back(CFormationSheet::Printed(WorkingCopy().Selected<CKiriMoriBase>().conditions.formation));
    tables.push_back(CSlopeShapeSheet::Printed(WorkingCopy().slopeShape));
    AddFillTables(tables, WorkingCopy().fill);
    return tables;
}

void CKiriMoriDlg::OnButtonNorikeijou() {
    // The dialog works on the shape by reference and writes it only on OK, so the result of
    // DoModal needs no test.
    CKiriMoriNoriKeijouDlg(this, WorkingCopy().slopeShape).DoModal();
}
