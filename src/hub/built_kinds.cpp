// The one place where the hub names its components. To add a modal kind, declare its Show function in taisakukou.h,
// define it here and give it a row, as ShowHaido has.
//
// Registration and ModalSteps (modal_pattern.h) and Keeping (kind_state.h) state how a kind differs; settings dialogs
// that come first go into a lambda in the row. A modeless kind fills `createModeless` instead. The picker's rules, the
// modeless rules and the stored order already cover every kind.

#include "earthwork/soil_removal/haido_dlg.h"
#include "hub/modal_pattern.h"
#include "hub/taisakukou.h"

using enum CountermeasureKind;

void CTaisakukou::ShowHaido(const HubRequest& request, CCase& baseCase) {
    RunModal<CHaidoData, CHaidoDlg>(*this, SoilRemoval, request, baseCase);
}

std::vector<KindRow> BuiltKinds() {
    return {
        {SoilRemoval, "排土工", MakeState<CHaidoData>(), &CTaisakukou::ShowHaido},
    };
}
