/*
 * Brings the four studies of a counterweight fill together in one dialog. The constructor pairs
 * each tab title with its page, and the overrides supply the result columns, the input check and
 * the input tables. All of them read the working copy, and the columns and the check take the
 * study selected there.
 */
#include "earthwork/counterweight_fill/morido_dlg.h"

#include "earthwork/fill_properties/fill_tables.h"
#include "earthwork/stepped_slope/stepped_slope_columns.h"

namespace {

/// The message about what a page lacks, which names the toe when nothing else is missing; empty when it lacks nothing.
CString CheckCalcData(const SteppedSlopeConditions& conditions) {
    if (!conditions.HasDimensions()) {
        return kMissingConditions;
    }
    // The toe matters only when the user gives it; otherwise the construction finds it from the
    // crest width.
    if (conditions.IsDaylightGiven() && !conditions.slope.daylight.IsValidPoint()) {
        return CString(kMissingConditions) + "\n\n(法尻座標が正しくありません)";
    }
    return "";
}

}  // namespace

CMoridoDlg::CMoridoDlg(CWnd* parent)
    : StudyDialog(parent, {.title = "自動計算－押さえ盛土工計算",
                           .progressStatus = "盛土工計算により図形を作成中...",
                           .plannedFs = kStudyPlannedFs}) {
    SetStudyLayout({{" 天端高変化 ", m_tenbaTaka},
                    {" 天端幅変化 ", m_tenbaHaba},
                    {"  法高変化  ", m_noriTaka},
                    {" 法勾配変化 ", m_noriKoubai}},
                   {m_editFill});
}

void CMoridoDlg::AddColumns(ResultTable& table) const {
    const CMoridoBase& study = WorkingCopy().Selected<CMoridoBase>();
    table.Add(SteppedSlopeColumns(study, kMoridoTerms));
    table.Add(StabilityColumns(WorkingCopy(), kCounterweightFillColumns));
    table.Add(FillVolumeColumn(study));
}

CString CMoridoDlg::FindInputFault() const {
    return CheckCalcData(WorkingCopy().Selected<CMoridoBase>().conditions);
}

std::vector<ReportTable> CMoridoDlg::MakeInputTables() const {
    // The base class's tables come first and the fill's are appended to them.
    std::vector<ReportTable> tables = StudyDialog::MakeInputTables();
    AddFillTables(tables, WorkingCopy().fill);
    return tables;
}
