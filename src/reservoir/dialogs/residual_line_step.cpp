#include "reservoir/dialogs/residual_line_step.h"

#include "platform/input/model/case.h"
#include "platform/ui/prompts.h"
#include "reservoir/dialogs/tansui_condition_page.h"
#include "reservoir/dialogs/tansui_residual_line_dlg.h"

void EditResidualLine(CTansuiConditionPage& conditions, CTansuiData& data, CTansuiResidualLineDlg& editor) {
    const double highest = conditions.LevelOfRow(0);
    const double row3 = conditions.LevelOfRow(2);
    const double row5 = conditions.LevelOfRow(4);
    if (!isvalids(highest) || !(isvalids(row3) || isvalids(row5))) {
        ui::MessageBox("残留水位線設定では、最高水位を含む２本の湛水線が必要です。",
                       {.icon = ui::MessageIcon::Exclamation, .caption = "湛水計算"});
        return;
    }
    conditions.ReadSheet();
    conditions.GetData(data);
    editor.highestLevel = highest;
    editor.level3 = row3;
    editor.level5 = row5;
    editor.Model().Copy(data);
    if (editor.DoModal() == IDOK) {
        data.Copy(editor.Model());
    }
}

void TakePlannedFsOfCase(CTansuiData& data, const CCase& analysisCase) {
    for (CTansuiBase* method :
         {static_cast<CTansuiBase*>(&data.standardWater), static_cast<CTansuiBase*>(&data.filldam)}) {
        if (!isvalids(method->plannedFs)) {
            method->plannedFs = analysisCase.plannedFs.normal;
        }
        if (!isvalids(method->plannedFsSeismic)) {
            method->plannedFsSeismic = analysisCase.plannedFs.seismic;
        }
    }
}
