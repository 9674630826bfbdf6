#include "host/windows/case_conditions.h"

#include <algorithm>

#include "common/dialogs/result_clear_confirmation.h"
#include "host/document/document.h"
#include "platform/calc/search/arc_case.h"
#include "platform/input/model/case.h"
#include "platform/ui/controls/choice.h"
#include "platform/ui/dialog.h"

namespace {

/// The case's own calculation conditions.
class CCaseConditionsDlg : public ui::CDialog {
public:
    CCaseConditionsDlg(const CString& caseName, bool kyMinusTo0, bool askBeforeClearing)
        : CDialog(nullptr, "計算条件"), m_initial(kyMinusTo0) {
        SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
        SetLayout(ui::Column{
            ui::Row{"ケース", caseName},
            ui::Group{"ニューマーク法", m_kyMinusTo0},
            ui::Row{ui::Stretch{}, OkButton(), CancelButton()},
        });
        m_confirmation.Set(askBeforeClearing);
    }

    bool KyMinusTo0() const { return m_value; }

private:
    void OnInitDialog() override { m_kyMinusTo0.SetValue(m_initial); }

    void OnOK() override {
        m_value = m_kyMinusTo0.GetValue();
        if (m_value != m_initial && !m_confirmation.Agrees()) {
            return;
        }
        EndDialog(m_value != m_initial ? IDOK : IDCANCEL);
    }

    const bool m_initial;
    bool m_value = false;
    ResultClearConfirmation m_confirmation;
    ui::CheckBox m_kyMinusTo0{"降伏震度がマイナスの場合は0とする"};
};

/// Whether the case's search holds yield coefficients, which the choice decides.
bool SearchHoldsKy(Document& document, const CCase& analysisCase) {
    const CArcCase* arcCase = document.Searches().Find(analysisCase);
    const CRepMesh* mesh = arcCase ? arcCase->GetResultMesh() : nullptr;
    return mesh && std::ranges::any_of(mesh->circles, [](const CRepMeshPoint& circle) {
               return isvalids(circle.kyPeak) || isvalids(circle.kyResidual);
           });
}

}  // namespace

bool EditCaseConditions(Document& document, CCase& analysisCase) {
    const bool holdsKy = SearchHoldsKy(document, analysisCase);
    CCaseConditionsDlg dialog(analysisCase.GetCaseName(), analysisCase.GetKyMinusTo0(), holdsKy);
    if (dialog.DoModal() != IDOK) {
        return false;
    }
    analysisCase.SetKyMinusTo0(dialog.KyMinusTo0());
    if (holdsKy) {
        document.ClearSearchResults(analysisCase);
    }
    document.SetModified();
    return true;
}
