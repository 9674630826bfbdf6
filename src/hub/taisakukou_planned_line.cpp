// The dialogs of the planned lines when a host shows them beside the view, in place of running them modally.

#include "earthwork/planned_line/dialogs/project_line_dlg.h"
#include "hub/taisakukou.h"
#include "platform/ui/application.h"

void CTaisakukou::AdoptProjectDialog(CountermeasureKind kind, std::unique_ptr<CProjectLineDlg> dialog) {
    KindData<CProjectLineData>& state = StateOf<CProjectLineData>(kind);
    // Both pointers lead into the dialog. They stay valid when its ownership passes to the map
    // below.
    state.workingCopy = &dialog->WorkingCopy();
    state.report = dialog.get();
    currentKind = kind;
    dialogInUse = true;
    // Adopting a second dialog for a kind swaps out the first, which goes to deletion only after
    // the state points to the new one.
    ui::DeleteLater(std::exchange(m_projectDialogs[kind], std::move(dialog)));
}

void CTaisakukou::DeleteProjectKirido(const HubRequest& request) {
    DeleteProjectDialog(CountermeasureKind::PlannedCutLine, request);
}

void CTaisakukou::DeleteProjectMorido(const HubRequest& request) {
    DeleteProjectDialog(CountermeasureKind::PlannedFillLine, request);
}

void CTaisakukou::DeleteProjectDialog(CountermeasureKind kind, const HubRequest& request) {
    // While the deciding modeless dialog registers a case, IsUseTaisaku is false and the
    // planned-line dialog stays.
    if (!IsUseTaisaku() || !m_projectDialogs.contains(kind)) {
        return;
    }
    std::unique_ptr<ui::CDialog> owned = std::move(m_projectDialogs.extract(kind).mapped());
    auto& dialog = dynamic_cast<CProjectLineDlg&>(*owned);
    KindData<CProjectLineData>& state = StateOf<CProjectLineData>(kind);
    if (dialog.IsConfirmed()) {
        state.data.Copy(dialog.WorkingCopy());
    }
    request.results.Add(dialog.WorkingCopy().GetArrayCase());
    caseRegistered = state.data.GetAddCaseFlag();

    // The dialog's working copy has been read by now, and the state must let go of it before the
    // dialog is handed over for deletion.
    state.DetachDialog();
    ui::DeleteLater(std::move(owned));
    dialogInUse = false;
    request.InvalidateView();
}
