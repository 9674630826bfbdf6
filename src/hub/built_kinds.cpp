// The one place where the hub names its components. To add a modal kind, declare its Show function in taisakukou.h,
// define it here and give it a row:
//
//     void CTaisakukou::ShowHaido(const HubRequest& request, CCase& baseCase) {
//         RunModal<CHaidoData, CHaidoDlg>(*this, SoilRemoval, request, baseCase);
//     }
//
//     {SoilRemoval, "排土工", MakeState<CHaidoData>(), &CTaisakukou::ShowHaido},
//
// Registration and ModalSteps (modal_pattern.h) and Keeping (kind_state.h) state how a kind differs; settings dialogs
// that come first go into a lambda in the row. A modeless kind fills `createModeless` instead. The picker's rules, the
// modeless rules and the stored order already cover every kind.

#include "hub/modal_pattern.h"
#include "hub/taisakukou.h"

using enum CountermeasureKind;

std::vector<KindRow> BuiltKinds() {
    return {};
}
