#include "host/windows/search_conditions.h"

#include "common/dialogs/arc_limit_range_dlg.h"
#include "common/dialogs/circle_list_dlg.h"
#include "common/dialogs/rep_grid_style_dlg.h"
#include "common/dialogs/repeat_filter_dlg.h"
#include "common/dialogs/repeate_strength_dlg.h"
#include "host/document/document.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/prompts.h"

namespace {

/// Runs a dialog that changes what the search calculates, asking first when there are results to lose.
template <class Dialog, class Prepare>
bool RunCalculationDialog(CArcCase& arcCase, Prepare prepare) {
    Dialog dialog;
    prepare(dialog);
    dialog.SetConfirmMessage(arcCase.IsArcCalcExist());
    return dialog.DoModal() == IDOK;
}

}  // namespace

bool EditSearchCondition(Document& document, CCase& analysisCase, SearchCondition condition) {
    CArcCase* arcCase = document.Searches().FindOrAdd(analysisCase);
    if (!arcCase) {
        return false;
    }
    if (!arcCase->HasOwnKey()) {
        arcCase->TakeCaseConditions(analysisCase);
    }
    bool recalculate = true;
    bool changed = false;
    switch (condition) {
        case SearchCondition::Strength: {
            CRepeateStrengthDlg dialog;
            dialog.SetData(arcCase->GetStrength().type, document.Conditions());
            dialog.SetConfirmMessage(arcCase->IsArcCalcExist());
            if (dialog.DoModal() == IDOK && dialog.IsChanged()) {
                arcCase->GetStrength().type = dialog.GetType();
                changed = true;
            }
            break;
        }
        case SearchCondition::Crack: {
            CrackDepthSetting depth = arcCase->GetCrackDepth();
            changed = RunCalculationDialog<CRepeateCrackDlg>(
                *arcCase, [&](CRepeateCrackDlg& dialog) { dialog.SetData(arcCase->GetStrength(), depth); });
            if (changed) {
                arcCase->SetCrackDepth(depth);
            }
            break;
        }
        case SearchCondition::Limits:
            changed = RunCalculationDialog<CCalcSetSliderangeDlg>(
                *arcCase, [&](CCalcSetSliderangeDlg& dialog) { dialog.SetData(arcCase->GetKey()); });
            break;
        case SearchCondition::Filters: {
            recalculate = false;
            CCalcRepeatFilter3Dlg dialog;
            dialog.SetData(arcCase->GetKey());
            dialog.SetSi(CUnitFilter::IsEnableSIUnit());
            changed = dialog.DoModal() == IDOK;
            break;
        }
        case SearchCondition::Drawing: {
            recalculate = false;
            CRepGridStyleDlg dialog;
            dialog.SetData(arcCase->GetKey());
            dialog.SetSi(CUnitFilter::IsEnableSIUnit());
            dialog.DoModal();
            changed = dialog.IsChanged();
            break;
        }
    }
    if (!changed) {
        return false;
    }
    if (recalculate) {
        document.ClearSearchResults(analysisCase);
    } else {
        arcCase->ApplyKey();
        // What the studies searched on the case takes the new filters and drawing too.
        for (const auto& study : document.Studies()) {
            study->SearchChanged(analysisCase, false);
        }
        document.SetModified();
    }
    return true;
}

void ShowCircleList(Document& document, CCase& analysisCase, CWnd& view) {
    CArcCase* arcCase = document.Searches().Find(analysisCase);
    if (!arcCase || !arcCase->GetResultMesh() || arcCase->GetResultMesh()->circles.empty()) {
        ui::MessageBox("円弧探索の計算結果がありません。\n先にケースを計算してください。");
        return;
    }
    CCircleListDlg dialog(nullptr, *arcCase, document.Conditions(), analysisCase, &view);
    dialog.DoModal();
}
