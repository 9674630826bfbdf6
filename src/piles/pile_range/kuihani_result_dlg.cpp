#include "piles/pile_range/kuihani_result_dlg.h"

#include "common/study_ui/case_sheets.h"
#include "piles/pile_range/kuihani_result_table.h"
#include "platform/input/model/case.h"

namespace {

CString PrHeading() {
    return "杭設置前\nPr" + CUnitFilter::UnitCaption(UnitKind::RestrainingForce);
}

CString PrText(double pr) {
    const bool isSet = std::abs(pr) != std::abs(kNotSet);
    return isSet ? CUnitFilter::ValidValStr(pr, UnitKind::RestrainingForce) : "---";
}

}  // namespace

CKuihaniResultDlg::CKuihaniResultDlg(CKuihaniData& data, ui::Button& copy)
    : m_data(data), m_summary([this] {
          using Row = PlannedFsSummary;
          const auto applies = [](const Row& row) { return row.applies; };
          const auto abovePiles = [this](const Row& row) { return row.applies && m_data.checks.showsSoilAbove; };
          const auto column = [](const char* heading, CString Row::*member) {
              return ShownColumn(heading, member, {.align = ui::HAlign::Center, .minChars = 16});
          };
          return InputTable<Row>({column("杭はね上げすべり\np.Fs", &Row::kickUpFs).AppliesWhen(applies),
                                  column("杭下方すべり\np.Fs", &Row::lowerFs).AppliesWhen(applies),
                                  column("杭上方土塊\np.Fs", &Row::soilAboveFs).AppliesWhen(abovePiles),
                                  column(PrHeading().c_str(), &Row::prBeforePiles).AppliesWhen(abovePiles)},
                                 {.recordHeadings = {"常時", "地震時"}, .readOnly = true});
      }()) {
    SetLayout(ui::Column{m_summary, ui::Row{"－計算結果－", ui::Stretch{}, m_addSlide, copy}, m_results});
    m_results.OnSelectRow([this](std::optional<int> row) { SelectTrial(row); });
}

ResultTable CKuihaniResultDlg::BeginRun() {
    const CCase& workingCase = *m_data.Context().workingCase;
    m_summaryRows = {SummaryOf(&ConditionPair::normal, workingCase.HasNormalCondition()),
                     SummaryOf(&ConditionPair::seismic, workingCase.HasSeismicCondition())};
    m_summary.SetFieldHeading(3, PrHeading());
    m_summary.Bind(m_summaryRows);
    return MakeKuihaniTable(m_data);
}

PlannedFsSummary CKuihaniResultDlg::SummaryOf(double ConditionPair::*condition, bool applies) const {
    PlannedFsSummary summary{.applies = applies};
    if (!applies) {
        return summary;
    }
    const auto fsText = [&](const ConditionPair& plannedFs) {
        return FormatFixed(plannedFs.*condition, CUnitFilter::ValidDigit(UnitKind::SafetyFactor));
    };
    const PileChecks& checks = m_data.checks;
    summary.kickUpFs = fsText(checks.kickUpPlannedFs);
    summary.lowerFs = fsText(checks.lowerPlannedFs);
    if (checks.showsSoilAbove && isvalids(checks.soilAbovePlannedFs.*condition)) {
        summary.soilAboveFs = fsText(checks.soilAbovePlannedFs);
        summary.prBeforePiles = PrText(m_data.prBeforePiles.*condition);
    }
    return summary;
}

std::vector<ReportTable> CKuihaniResultDlg::GetReportTables() const {
    return {MakeReportTable("計画安全率", m_summary), MakeReportTable("計算結果", m_results)};
}

void CKuihaniResultDlg::SelectTrial(std::optional<int> index) {
    m_data.Selected().SetActiveNum(index);
    m_data.Context().InvalidateView();
}

void CKuihaniResultDlg::OnButtonAddSlide() {
    m_data.Selected().AddSlide(m_data.checks.showsSoilAbove);
}
