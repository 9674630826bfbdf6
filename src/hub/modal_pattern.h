#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "common/report_content.h"
#include "hub/kind_contract.h"
#include "hub/taisakukou.h"
#include "platform/base/scoped.h"
#include "platform/ui/dialog_result.h"

/// Whether a kind registers cases, and whose flag then tells the host that it did. The two flags differ after Cancel.
enum class Registration { FlagOfHubData, FlagOfWorkingCopy, None };

/// The steps in which the dialog of a kind may differ from the others.
template <class Data, class Dialog>
struct ModalSteps {
    /// Gives the dialog the hub's data, of which it makes its working copy.
    std::function<void(Dialog&, Data&)> setUp = [](Dialog& dialog, Data& data) { dialog.SetData(data); };
    /// The copy that the hub takes back from the ended dialog; null to keep its own data.
    std::function<Data*(Dialog&, DialogResult)> accepted = [](Dialog& dialog, DialogResult result) {
        return result == IDOK ? &dialog.WorkingCopy() : nullptr;
    };
};

/// Runs the modal dialog of a kind on a copy of its data and of the case. The hub draws and prints that copy meanwhile
/// and takes it back on OK. Cases registered in the dialog go to the hub's registered cases, also after Cancel.
template <ModalKindData Data, ModalKindDialog<Data> Dialog, Registration registration = Registration::FlagOfHubData>
requires(registration == Registration::None ||
         RegistersCases<Data>) void RunModal(CTaisakukou& hub, CountermeasureKind kind, const HubRequest& request,
                                             const CCase& baseCase, const ModalSteps<Data, Dialog>& steps = {}) {
    KindData<Data>& state = hub.StateOf<Data>(kind);
    state.workingCase = baseCase;
    state.data.SetData(request.view, request.list, state.workingCase);

    Dialog dialog(nullptr);
    steps.setUp(dialog, state.data);

    const ScopedValue inUse(hub.dialogInUse, true);
    const ScopeExit detach([&] {
        state.DetachDialog();
        request.InvalidateView();
    });
    state.workingCopy = &dialog.WorkingCopy();
    if constexpr (std::derived_from<Dialog, ReportSource>) {
        state.report = &dialog;
    }
    request.InvalidateView();

    Data* accepted = steps.accepted(dialog, dialog.DoModal());
    [[maybe_unused]] Data& edited = accepted ? *accepted : dialog.WorkingCopy();
    if constexpr (registration != Registration::None) {
        // Taken out before the copy goes back, so that no later request hands the same cases on again.
        hub.registeredCases.Add(edited.GetArrayCase());
        edited.GetArrayCase().DeleteAll();
    }
    if (accepted) {
        state.data.Copy(*accepted);
    }
    if constexpr (registration != Registration::None) {
        hub.caseRegistered = (registration == Registration::FlagOfHubData ? state.data : edited).GetAddCaseFlag();
    }
}

/// For KindRow::showModal: runs the dialog of `kind` as RunModal does.
template <ModalKindData Data, ModalKindDialog<Data> Dialog, Registration registration = Registration::FlagOfHubData>
requires(registration == Registration::None || RegistersCases<Data>) KindRow::ShowModal
    ShowModalOf(CountermeasureKind kind, ModalSteps<Data, Dialog> steps = {}) {
    return [kind, steps = std::move(steps)](CTaisakukou& hub, const HubRequest& request, CCase& picked) {
        RunModal<Data, Dialog, registration>(hub, kind, request, picked, steps);
    };
}
