#include "common/study_ui/case_sheets.h"

#include "common/planned_fs.h"
#include "common/shape_names.h"
#include "common/study/study_context.h"
#include "platform/input/model/case.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"
#include "platform/ui/controls/field.h"

namespace {

constexpr int kNormalColumn = 1;
constexpr int kSeismicColumn = 2;

ui::SheetColumn NameColumn(const char* heading) {
    return {.heading = heading, .align = ui::HAlign::Center, .minChars = 18};
}

ui::SheetColumn PlannedFsColumn(const char* heading) {
    const ui::NumberFormat format = PlannedFsFormat();
    return {.heading = heading,
            .type = ui::CellType::Number(format.decimals, format.min, format.max),
            .align = ui::HAlign::Center};
}

}  // namespace

CCaseSheet::CCaseSheet()
    : CSpreadSheet7(
          {.columns = {NameColumn("ケース名"), NameColumn("地形"), NameColumn("すべり面"), NameColumn("水位")},
           .rows = 1,
           .showRowHeadings = false,
           .readOnly = true}) {}

void CCaseSheet::Show(const StudyContext& context) {
    SetText(1, 1, context.workingCase->GetCaseName());
    SetText(2, 1, NameOf(context.Ground()));
    SetText(3, 1, NameOf(context.SlipSurface()));
    SetText(4, 1, NameOf(context.WaterLevel(), kNoWaterName));
}

CPlannedFsSheet::CPlannedFsSheet()
    : CSpreadSheet7({.columns = {PlannedFsColumn("常時 p.Fs"), PlannedFsColumn("地震時 p.Fs")},
                     .rows = 1,
                     .showRowHeadings = false}) {}

void CPlannedFsSheet::Show(const ConditionPair& plannedFs, const CCase& analysisCase) {
    constexpr int kKeptDecimals = 4;
    Clear();
    SetText(kNormalColumn, 1, plannedFs.normal, kKeptDecimals);
    SetText(kSeismicColumn, 1, plannedFs.seismic, kKeptDecimals);
    if (!analysisCase.HasNormalCondition()) {
        GreyOut(*this, ui::CellRange::Cell(kNormalColumn, 1));
    }
    if (!analysisCase.HasSeismicCondition()) {
        GreyOut(*this, ui::CellRange::Cell(kSeismicColumn, 1));
    }
}

ConditionPair CPlannedFsSheet::GetValues() const {
    return {GetText(kNormalColumn, 1), GetText(kSeismicColumn, 1)};
}

void CPlannedFsSheet::OnValueChange(std::function<void(double ConditionPair::*condition)> handler) {
    OnChange([handler = std::move(handler)](int col, int) {
        handler(col == kNormalColumn ? &ConditionPair::normal : &ConditionPair::seismic);
    });
}

void GreyOut(CSpreadSheet7& sheet, const ui::CellRange& range) {
    sheet.SetLock(range, true);
    sheet.SetBackColor(range, kLightGrey);
    sheet.SetBorder(range, kDarkGrey);
}
