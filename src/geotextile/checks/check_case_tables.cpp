#include "geotextile/checks/check_case_tables.h"

#include "common/shape_names.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"
#include "platform/reinforcement/anchor_driver.h"

namespace {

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
std::vector<InputColumn<CheckFormulaRow>> CCheckFormulaTable::SetCalcCondSheetTitle() {
    return {NameColumn("計算式", &CheckFormulaRow::formula, 14),
            NameColumn("C,φ\n番号", &CheckFormulaRow::strengthNumber, 4),
            NameColumn("由来", &CheckFormulaRow::origin, 4),
            NameColumn("粘着力\nC(kN/㎡)", &CheckFormulaRow::cohesion, 6),
            NameColumn("内部摩擦角\nφ(°)", &CheckFormulaRow::friction, 6)};
}

CCheckFormulaTable::CCheckFormulaTable()
    : InputTable(SetCalcCondSheetTitle(),
                 {.visibleRows = 1, .leastRows = 1, .showRecordHeadings = false, .readOnly = true}) {}

void CCheckFormulaTable::SetCalcCondSheetRow(const CAnchorDriver& driver) {
    m_rows = {CheckFormulaRowOf(driver)};
    Bind(m_rows);
}
