#include "anchor/workflow/repeat_cond_util.h"

#include "common/shape_names.h"
#include "platform/calc/anchor/anchor_driver.h"
#include "platform/calc/calc_driver.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"

namespace {

constexpr char kRepeatedCircles[] = "(繰返し円弧)";
/// What a strength cell shows without a strength number; the blanks keep it clear of the right edge.
constexpr char kNoStrength[] = "---  ";

template <class Row>
InputColumn<Row> Shown(const char* heading, CString Row::*member) {
    return ShownColumn<Row>(heading, member, {.align = ui::HAlign::Center, .minChars = 12});
}

}  // namespace

CheckCaseNames CRepeatCondUtil::CaseNames(const CAnchorDriver& driver) {
    const CCase* analysisCase = driver.GetCase();
    const CConditionList* list = driver.GetList();
    if (!analysisCase || !list) {
        return {};
    }
    const CString slip = analysisCase->IsRepeatCaseSetting()
                             ? CString(kRepeatedCircles)
                             : NameOf(analysisCase->GetActiveSlideFace(*list), kNoSlipSurfaceName);
    return {analysisCase->GetCaseName(), NameOf(analysisCase->GetActiveTopograph(*list)), slip,
            NameOf(analysisCase->GetActiveWaterLevel(*list), kNoWaterName)};
}

CheckFormulaRow CRepeatCondUtil::FormulaRow(const CAnchorDriver& driver) {
    const CCase* analysisCase = driver.GetCase();
    const CConditionList* list = driver.GetList();
    if (!analysisCase || !list) {
        return {};
    }
    CheckFormulaRow row;
    row.formula = CCalcDriver::CalcNameFromCase(*analysisCase);
    const int id = analysisCase->GetCFID(*list);
    row.strengthNumber = id < 1 ? CString("---") : Format("%d", id);
    row.cohesion = id < 1 ? CString(kNoStrength)
                          : CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(list->GetC(id), UnitKind::Cohesion),
                                                     UnitKind::Cohesion);
    row.friction = id < 1 ? CString(kNoStrength)
                          : CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(list->GetF(id), UnitKind::FrictionAngle),
                                                     UnitKind::FrictionAngle);
    row.origin = analysisCase->GetQuakeSourceText(true);
    return row;
}

CCheckCaseSheet::CCheckCaseSheet()
    : InputTable({Shown("ケース", &CheckCaseNames::caseName), Shown("地形", &CheckCaseNames::ground),
                  Shown("すべり面", &CheckCaseNames::slipSurface), Shown("水位", &CheckCaseNames::waterLevel)},
                 {.leastRows = 1, .showRecordHeadings = false, .readOnly = true}) {}

void CCheckCaseSheet::Show(const CAnchorDriver& driver) {
    m_rows = {CRepeatCondUtil::CaseNames(driver)};
    Bind(m_rows);
}

// The heading of the cohesion stays in kN whatever the unit switch says.
CCheckFormulaSheet::CCheckFormulaSheet()
    : InputTable({Shown("計算式", &CheckFormulaRow::formula), Shown("C,φ\n番号", &CheckFormulaRow::strengthNumber),
                  Shown("由来", &CheckFormulaRow::origin), Shown("粘着力\nC(kN/㎡)", &CheckFormulaRow::cohesion),
                  Shown("内部摩擦角\nφ(°)", &CheckFormulaRow::friction)},
                 {.leastRows = 1, .showRecordHeadings = false, .readOnly = true}) {}

void CCheckFormulaSheet::Show(const CAnchorDriver& driver) {
    m_rows = {CRepeatCondUtil::FormulaRow(driver)};
    Bind(m_rows);
}
