#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/countermeasure_kind.h"
#include "common/dialogs/modeless_dlg.h"
#include "hub/hub_request.h"
#include "hub/kind_state.h"
#include "platform/base/text.h"

class CTaisakukou;

/// A modeless dialog that is ready to be shown.
struct ModelessStart {
    std::unique_ptr<CModelessDlg> dialog;
    /// Runs when the dialog closes, while it and its case still exist: the place to take back its working copy. Cases
    /// added to the hub's registered cases go on to the stored results.
    std::function<void()> onClose = {};
};

/// How the hub reaches one kind that is built.
struct KindRow {
    using ShowModal = std::function<void(CTaisakukou&, const HubRequest&, CCase& picked)>;
    /// The case lives until the dialog closes.
    using CreateModeless = std::function<ModelessStart(CTaisakukou&, const HubRequest&, CCase& workingCase)>;

    CountermeasureKind kind;
    CString menuCaption;
    std::function<std::unique_ptr<KindState>()> makeState;
    /// One of these two opens the kind's dialog. A kind with neither is only drawn and stored.
    ShowModal showModal = {};
    CreateModeless createModeless = {};
};

/// For KindRow::makeState. `prepare` gives the new data what their constructor does not know.
template <class Data, Keeping keeping = Keeping::Conditions>
auto MakeState(void (*prepare)(Data&) = nullptr) {
    return [prepare] {
        auto state = std::make_unique<KeptData<Data, keeping>>();
        if (prepare) {
            prepare(state->data);
        }
        return state;
    };
}

/// The rows of all kinds that are built, in menu order.
std::vector<KindRow> BuiltKinds();
