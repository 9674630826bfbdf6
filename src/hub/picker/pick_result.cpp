/*
 * Narrows the request's stored results to those of the current case that the rules list, lets the
 * user choose among them in a modal dialog, and returns the choice together with the view to work
 * in.
 */
#include "hub/picker/pick_result.h"

#include "hub/picker/calc_res_select_dlg.h"
#include "platform/calc/calc_res_array.h"

std::optional<PickedResult> PickResult(const PickRules& rules, const CCase& currentCase, const HubRequest& request) {
    CCalcResArray candidates;
    for (int i = 0; i < request.results.GetSize(); ++i) {
        const CCase& result = request.results.GetAt(i);
        if (result.GetCaseName() == currentCase.GetCaseName() && rules.lists(result, request.list)) {
            candidates.Add(result);
        }
    }

    CCalcResSelectDlg dialog;
    dialog.SetData(candidates, request.list, rules);
    if (dialog.DoModal() != IDOK || !dialog.GetSelectedCase()) {
        return std::nullopt;
    }
    // The case is copied out, since the candidates and the dialog both end with this call.
    return PickedResult{*dialog.GetSelectedCase(), dialog.GetView() ? dialog.GetView() : request.view};
}

std::optional<PickedResult> PickResult(CountermeasureKind kind, const CCase& currentCase, const HubRequest& request) {
    return PickResult(PickRulesOf(kind), currentCase, request);
}
