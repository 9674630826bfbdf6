#include "geotextile/checks/check_case_tables.h"

#include "common/shape_names.h"
#include "platform/calc/anchor/anchor_driver.h"
#include "platform/calc/calc_driver.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"

namespace {

/// What a strength cell shows without a strength number; the blanks keep it clear of the right edge.
constexpr char kNoStrength[] = "---  ";

template <class Row>
InputColumn<Row> NameColumn(const char* heading, CString Row::*member, int minChars = 12) {
    return ShownColumn<Row>(heading, member, {.align = ui::HAlign::Center, .minChars = minChars});
}

}  // namespace

CCheckCaseTable::CCheckCaseTable()
    : InputTable(
          {NameColumn("ケース", &CheckCaseTexts::caseName), NameColumn("地形", &CheckCaseTexts::ground),
           NameColumn("すべり面", &CheckCaseTexts::slipSurface), NameColumn("水位", &CheckCaseTexts::waterLevel)},
          {.visibleRows = 1, .leastRows = 1, .showRecordHeadings = false, .readOnly = true}) {}

void CCheckCaseTable::SetCaseHeaderText(const CAnchorDriver& driver) {
    const CCase* analysisCase = driver.GetCase();
    const CConditionList* list = driver.GetList();
    m_rows.assign(1, {});
    if (analysisCase && list) {
        m_rows[0] = {analysisCase->GetCaseName(), NameOf(analysisCase->GetActiveTopograph(*list)),
                     analysisCase->IsRepeatCaseSetting()
                         ? CString("(繰返し円弧)")
                         : NameOf(analysisCase->GetActiveSlideFace(*list), kNoSlipSurfaceName),
                     NameOf(analysisCase->GetActiveWaterLevel(*list), kNoWaterName)};
    }
    Bind(m_rows);
}

// The heading of the cohesion stays in kN whatever the unit switch says.
std::vector<InputColumn<CheckFormulaNames>> CCheckFormulaTable::SetCalcCondSheetTitle() {
    return {NameColumn("計算式", &CheckFormulaNames::formula, 14),
            NameColumn("C,φ\n番号", &CheckFormulaNames::strengthNumber, 4),
            NameColumn("由来", &CheckFormulaNames::origin, 4),
            NameColumn("粘着力\nC(kN/㎡)", &CheckFormulaNames::cohesion, 6),
            NameColumn("内部摩擦角\nφ(°)", &CheckFormulaNames::friction, 6)};
}

CCheckFormulaTable::CCheckFormulaTable()
    : InputTable(SetCalcCondSheetTitle(),
                 {.visibleRows = 1, .leastRows = 1, .showRecordHeadings = false, .readOnly = true}) {}

void CCheckFormulaTable::SetCalcCondSheetRow(const CAnchorDriver& driver) {
    const CCase* analysisCase = driver.GetCase();
    const CConditionList* list = driver.GetList();
    m_rows.assign(1, {});
    if (analysisCase && list) {
        CheckFormulaNames& row = m_rows[0];
        row.formula = CCalcDriver::CalcNameFromCase(*analysisCase);
        const int id = analysisCase->GetCFID(*list);
        row.strengthNumber = id < 1 ? CString("---") : Format("%d", id);
        row.cohesion = id < 1 ? CString(kNoStrength)
                              : CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(list->GetC(id), UnitKind::Cohesion),
                                                         UnitKind::Cohesion);
        row.friction = id < 1
                           ? CString(kNoStrength)
                           : CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(list->GetF(id), UnitKind::FrictionAngle),
                                                      UnitKind::FrictionAngle);
        row.origin = analysisCase->GetQuakeSourceText(true);
    }
    Bind(m_rows);
}
