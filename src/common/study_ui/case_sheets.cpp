#include "common/study_ui/case_sheets.h"

#include "common/planned_fs.h"
#include "common/shape_names.h"
#include "common/study/study_context.h"
#include "platform/input/model/case.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"

namespace {

constexpr int kKeptDecimals = 4;
constexpr double ConditionPair::*kConditions[] = {&ConditionPair::normal, &ConditionPair::seismic};

InputColumn<CaseNames> NameColumn(const char* heading, CString CaseNames::*member) {
    return ShownColumn(heading, member, {.align = ui::HAlign::Center, .minChars = 18});
}

}  // namespace

CCaseSheet::CCaseSheet()
    : InputTable({NameColumn("ケース名", &CaseNames::caseName), NameColumn("地形", &CaseNames::ground),
                  NameColumn("すべり面", &CaseNames::slipSurface), NameColumn("水位", &CaseNames::waterLevel)},
                 {.leastRows = 1, .showRecordHeadings = false, .readOnly = true}) {}

void CCaseSheet::Show(const StudyContext& context) {
    m_names = {{context.workingCase->GetCaseName(), NameOf(context.Ground()), NameOf(context.SlipSurface()),
                NameOf(context.WaterLevel(), kNoWaterName)}};
    Bind(m_names);
}

void CCaseSheet::ShowSlipSurface(CString text) {
    if (!m_names.empty()) {
        m_names.front().slipSurface = std::move(text);
        ShowRecords();
    }
}

CPlannedFsSheet::CPlannedFsSheet()
    : InputTable({NumberColumn("常時 p.Fs", &ConditionPair::normal, PlannedFsFormat(), {.align = ui::HAlign::Center})
                      .Keeping(kKeptDecimals)
                      .AppliesWhen([this](const ConditionPair&) { return m_hasNormal; }),
                  NumberColumn("地震時 p.Fs", &ConditionPair::seismic, PlannedFsFormat(), {.align = ui::HAlign::Center})
                      .Keeping(kKeptDecimals)
                      .AppliesWhen([this](const ConditionPair&) { return m_hasSeismic; })},
                 {.leastRows = 1, .showRecordHeadings = false}) {}

void CPlannedFsSheet::Show(const ConditionPair& plannedFs, const CCase& analysisCase) {
    m_hasNormal = analysisCase.HasNormalCondition();
    m_hasSeismic = analysisCase.HasSeismicCondition();
    m_values = {plannedFs};
    Bind(m_values);
}

ConditionPair CPlannedFsSheet::GetValues() const {
    if (m_values.empty()) {
        return {};
    }
    return {AsKept(m_values[0].normal, kKeptDecimals), AsKept(m_values[0].seismic, kKeptDecimals)};
}

void CPlannedFsSheet::OnValueChange(std::function<void(double ConditionPair::*condition)> handler) {
    OnRecordChanged([handler = std::move(handler)](int, int field) { handler(kConditions[field]); });
}
