#pragma once

#include <string>
#include <vector>

#include "platform/ui/wnd.h"

// What the module asks of the host. Each request is a numbered message that is handled before the call returns.
// The module calls the functions; the host derives its windows from `HostMainWindow` and `HostView`.

class CadAddition;
class CCase;

namespace ui {

/// Where a report goes.
enum class ReportOutput {
    PlainPrint = 0,  ///< A print asked for with the code 0, which the host prints as `Print`.
    Print = 1,
    Word = 2,
};

// Requests to the main window. Without one they do nothing, and answer with null or an empty list.

std::vector<std::string> GetCaseNames();
/// A new, empty case that the document owns; null when the host made none.
CCase* CreateCase(const std::string& name);
/// The same for the slip surface that was just added to the condition list at this index.
CCase* CreateCaseForSlipSurface(const std::string& name, int slipSurfaceIndex);
/// Follows `CreateCaseForSlipSurface` where a repeated-circle check registers a circle as a case.
void NotifySlipSurfaceCaseCreated();
/// Follows every new case once its shapes are in place: `OnCaseAdded`, then `OnRefreshViews`.
void NotifyCaseAdded();
/// A check registered a case of its own; `kindCode` is the code of its kind.
void NotifyCaseRegistered(int kindCode);
/// The view that shows a case.
CWnd* FindCaseView(const std::string& caseName);
/// The document has unsaved changes.
void NotifyDataChanged();
void NotifyMeshPointSet();

// Requests to the view. `sender` is the dialog or page that asks. After the output the main window is enabled or
// disabled as before, and the sender's dialog is enabled and has the focus.

void RequestReport(CWnd& sender, CWnd& view, CCase& workingCase, ReportOutput output);
/// CAD output of the view; with an addition, of its case and with what it adds.
void RequestCadOutput(CWnd& sender, CWnd& view, const CadAddition* addition = nullptr);

void RequestStandardSelection(CWnd& view);
/// The details of the chosen row of the open dialog, which gives them as its report source.
void RequestDetails(CWnd& view);
void RequestDetailsPrint(CWnd& view);
/// The details of a check's chosen result. `checkCode` is the sender's own code for which of its checks that is; the
/// host passes it through unread.
void RequestCheckDetails(CWnd& view, int checkCode);
void RequestCheckDetailsPrint(CWnd& view, int checkCode, bool fromStepDialog);
void RequestResidualRatios(CWnd& view);
/// A panel of steps stays open until the host has the hub destroy it; `kindCode` is the code of the panel's kind.
void RequestPanelClose(CWnd& view, int kindCode);

/// The receiver of the requests to the main window; register it with `SetMainWindow`. What is not overridden is
/// ignored.
class HostMainWindow : public CWnd {
protected:
    virtual std::vector<std::string> OnGetCaseNames() { return {}; }
    virtual CCase* OnCreateCase(const std::string& /*name*/) { return nullptr; }
    virtual CCase* OnCreateCaseForSlipSurface(const std::string& /*name*/, int /*slipSurfaceIndex*/) { return nullptr; }
    virtual void OnSlipSurfaceCaseCreated() {}
    virtual void OnCaseAdded() {}
    virtual void OnRefreshViews() {}
    virtual void OnCaseRegistered() {}
    virtual CWnd* OnFindCaseView(const std::string& /*caseName*/) { return nullptr; }
    virtual void OnDataChanged() {}
    virtual void OnMeshPointSet() {}

    LRESULT WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) override;
};

/// The receiver of the requests to a view. What is not overridden is ignored.
class HostView : public CWnd {
protected:
    virtual void OnReport(CCase& /*workingCase*/, ReportOutput /*output*/) {}
    virtual void OnCadOutput(const CadAddition* /*addition*/) {}
    virtual void OnStandardSelection() {}
    virtual void OnDetails() {}
    virtual void OnDetailsPrint() {}
    virtual void OnCheckDetails(int /*checkCode*/) {}
    virtual void OnCheckDetailsPrint(int /*checkCode*/, bool /*fromStepDialog*/) {}
    virtual void OnResidualRatios() {}
    virtual void OnPanelClose(int /*kindCode*/) {}

    LRESULT WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace ui
