#include "piles/pile_range/kuihani_result_dlg.h"

#include "common/study_ui/case_sheets.h"
#include "piles/pile_range/kuihani_result_table.h"
#include "platform/input/model/case.h"

namespace {

// The columns of the summary.
constexpr int kKickUpFs = 1;
constexpr int kLowerFs = 2;
constexpr int kSoilAboveFs = 3;
constexpr int kPrBeforePiles = 4;

ui::SheetSetup SummarySetup() {
    const auto column = [](CString heading) {
        return ui::SheetColumn{.heading = std::move(heading), .align = ui::HAlign::Center, .minChars = 16};
    };
    return {.columns = {column("杭はね上げすべり\np.Fs"), column("杭下方すべり\np.Fs"), column("杭上方土塊\np.Fs"),
                        column("杭設置前\nPr" + CUnitFilter::UnitCaption(UnitKind::RestrainingForce))},
            .rowHeadings = {"常時", "地震時"},
            .readOnly = true};
}

CString PrText(double pr) {
    const bool isSet = std::abs(pr) != std::abs(kNotSet);
    return isSet ? CUnitFilter::ValidValStr(pr, UnitKind::RestrainingForce) : "---";
}

}  // namespace

CKuihaniResultDlg::CKuihaniResultDlg(CKuihaniData& data, ui::Button& copy) : m_data(data), m_summary(SummarySetup()) {
    SetLayout(ui::Column{m_summary, ui::Row{"－計算結果－", ui::Stretch{}, m_addSlide, copy}, m_results});
    m_results.OnSelectRow([this](std::optional<int> row) { SelectTrial(row); });
}

ResultTable CKuihaniResultDlg::BeginRun() {
    const CCase& workingCase = *m_data.Context().workingCase;
    m_summary.SetColumns(SummarySetup().columns);
    ShowSummaryRow(1, &ConditionPair::normal, workingCase.HasNormalCondition());
    ShowSummaryRow(2, &ConditionPair::seismic, workingCase.HasSeismicCondition());
    if (!m_data.checks.showsSoilAbove) {
        GreyOut(m_summary, ui::CellRange::Columns(kSoilAboveFs, kPrBeforePiles));
    }
    return MakeKuihaniTable(m_data);
}

void CKuihaniResultDlg::ShowSummaryRow(int row, double ConditionPair::*condition, bool applies) {
    if (!applies) {
        GreyOut(m_summary, ui::CellRange::Rows(row, row));
        return;
    }
    const auto showFs = [&](int col, const ConditionPair& plannedFs) {
        m_summary.SetText(col, row, FormatFixed(plannedFs.*condition, CUnitFilter::ValidDigit(UnitKind::SafetyFactor)));
    };
    const PileChecks& checks = m_data.checks;
    showFs(kKickUpFs, checks.kickUpPlannedFs);
    showFs(kLowerFs, checks.lowerPlannedFs);
    if (checks.showsSoilAbove && isvalids(checks.soilAbovePlannedFs.*condition)) {
        showFs(kSoilAboveFs, checks.soilAbovePlannedFs);
        m_summary.SetText(kPrBeforePiles, row, PrText(m_data.prBeforePiles.*condition));
    }
}

std::vector<ReportTable> CKuihaniResultDlg::GetReportTables() const {
    return {MakeReportTable("計画安全率", m_summary), MakeReportTable("計算結果", m_results)};
}

void CKuihaniResultDlg::SelectTrial(std::optional<int> index) {
    m_data.GetSelected().SetActiveNum(index);
    m_data.Context().InvalidateView();
}

void CKuihaniResultDlg::OnButtonAddSlide() {
    m_data.GetSelected().AddSlide(m_data.checks.showsSoilAbove);
}
