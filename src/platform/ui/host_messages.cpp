#include "platform/ui/host_messages.h"

#include "platform/base/scoped.h"
#include "platform/ui/application.h"

namespace ui {
namespace {

enum Message : unsigned {
    kCommand = 0x0111,
    kCreateCase = WM_USER + 10,
    kSlipSurfaceCaseCreated = WM_USER + 13,
    kFindCaseView = WM_USER + 14,
    kCaseAdded = WM_USER + 15,
    kRefreshViews = WM_USER + 22,
    kDataChanged = WM_USER + 35,
    kGetCaseNames = WM_USER + 52,
    kResidualRatios = WM_USER + 54,
    kCreateCaseForSlipSurface = WM_USER + 57,
    kCaseRegistered = WM_USER + 58,
    kCadOutput = WM_USER + 61,
    kStandardSelection = WM_USER + 63,
    kDetails = WM_USER + 64,
    kDetailsPrint = WM_USER + 66,
    kCheckDetails = WM_USER + 67,
    kCheckDetailsPrint = WM_USER + 68,
    kPanelClose = WM_USER + 70,
    kReport = WM_USER + 99,
};

constexpr WPARAM kMeshPointCommand = 1039;

WPARAM ToParam(const void* pointer) {
    return reinterpret_cast<WPARAM>(pointer);
}

LRESULT ToResult(const void* pointer) {
    return reinterpret_cast<LRESULT>(pointer);
}

template <class T>
T* ToPointer(auto number) {
    return reinterpret_cast<T*>(number);
}

LRESULT SendToMainWindow(Message message, WPARAM wParam = 0, LPARAM lParam = 0) {
    CWnd* mainWindow = AfxGetMainWnd();
    return mainWindow == nullptr ? 0 : mainWindow->SendMessage(message, wParam, lParam);
}

/// The host's output may open prompts of its own and so change which windows are enabled and active.
void RequestOutput(CWnd& sender, CWnd& view, Message message, WPARAM wParam, LPARAM lParam) {
    const bool mainWindowEnabled = AfxGetMainWnd() == nullptr || AfxGetMainWnd()->IsWindowEnabled();
    const ScopeExit restore([&] {
        if (CWnd* mainWindow = AfxGetMainWnd()) {
            mainWindow->EnableWindow(mainWindowEnabled);
        }
        if (CWnd* dialog = CWnd::GetSafeOwner(&sender)) {
            dialog->EnableWindow();
            dialog->SetFocus();
        }
    });
    view.SendMessage(message, wParam, lParam);
}

}  // namespace

std::vector<std::string> GetCaseNames() {
    std::vector<std::string> names;
    SendToMainWindow(kGetCaseNames, ToParam(&names));
    return names;
}

CCase* CreateCase(const std::string& name) {
    return ToPointer<CCase>(SendToMainWindow(kCreateCase, ToParam(&name)));
}

CCase* CreateCaseForSlipSurface(const std::string& name, int slipSurfaceIndex) {
    return ToPointer<CCase>(SendToMainWindow(kCreateCaseForSlipSurface, ToParam(&name), slipSurfaceIndex));
}

void NotifySlipSurfaceCaseCreated() {
    SendToMainWindow(kSlipSurfaceCaseCreated);
}

void NotifyCaseAdded() {
    SendToMainWindow(kCaseAdded);
    SendToMainWindow(kRefreshViews);
}

void NotifyCaseRegistered(int kindCode) {
    SendToMainWindow(kCaseRegistered, static_cast<WPARAM>(kindCode), 1);
}

CWnd* FindCaseView(const std::string& caseName) {
    return ToPointer<CWnd>(SendToMainWindow(kFindCaseView, ToParam(&caseName)));
}

void NotifyDataChanged() {
    SendToMainWindow(kDataChanged, 1);
}

void NotifyMeshPointSet() {
    SendToMainWindow(kCommand, kMeshPointCommand);
}

void RequestReport(CWnd& sender, CWnd& view, CCase& workingCase, ReportOutput output) {
    RequestOutput(sender, view, kReport, ToParam(&workingCase), static_cast<LPARAM>(output));
}

void RequestCadOutput(CWnd& sender, CWnd& view, const CadAddition* addition) {
    RequestOutput(sender, view, kCadOutput, ToParam(addition), 0);
}

void RequestStandardSelection(CWnd& view) {
    view.SendMessage(kStandardSelection);
}

void RequestDetails(CWnd& view) {
    view.SendMessage(kDetails);
}

void RequestDetailsPrint(CWnd& view) {
    view.SendMessage(kDetailsPrint);
}

void RequestCheckDetails(CWnd& view, int checkCode) {
    view.SendMessage(kCheckDetails, 0, static_cast<LPARAM>(checkCode));
}

void RequestCheckDetailsPrint(CWnd& view, int checkCode, bool fromStepDialog) {
    view.SendMessage(kCheckDetailsPrint, fromStepDialog ? 1 : 0, static_cast<LPARAM>(checkCode));
}

void RequestResidualRatios(CWnd& view) {
    view.SendMessage(kResidualRatios);
}

void RequestPanelClose(CWnd& view, int kindCode) {
    view.SendMessage(kPanelClose, 1, static_cast<LPARAM>(kindCode));
}

LRESULT HostMainWindow::WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) {
    const auto name = [wParam]() -> const std::string& { return *ToPointer<const std::string>(wParam); };
    switch (message) {
        case kCreateCase: return ToResult(OnCreateCase(name()));
        case kCreateCaseForSlipSurface: return ToResult(OnCreateCaseForSlipSurface(name(), static_cast<int>(lParam)));
        case kFindCaseView: return ToResult(OnFindCaseView(name()));
        case kGetCaseNames: *ToPointer<std::vector<std::string>>(wParam) = OnGetCaseNames(); break;
        case kSlipSurfaceCaseCreated: OnSlipSurfaceCaseCreated(); break;
        case kCaseAdded: OnCaseAdded(); break;
        case kRefreshViews: OnRefreshViews(); break;
        case kCaseRegistered: OnCaseRegistered(); break;
        case kDataChanged: OnDataChanged(); break;
        case kCommand:
            if (wParam == kMeshPointCommand) {
                OnMeshPointSet();
            }
            break;
        default: break;
    }
    return 0;
}

LRESULT HostView::WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case kReport: OnReport(*ToPointer<CCase>(wParam), static_cast<ReportOutput>(lParam)); break;
        case kCadOutput: OnCadOutput(ToPointer<const CadAddition>(wParam)); break;
        case kStandardSelection: OnStandardSelection(); break;
        case kDetails: OnDetails(); break;
        case kDetailsPrint: OnDetailsPrint(); break;
        case kCheckDetails: OnCheckDetails(static_cast<int>(lParam)); break;
        case kCheckDetailsPrint: OnCheckDetailsPrint(static_cast<int>(lParam), wParam != 0); break;
        case kResidualRatios: OnResidualRatios(); break;
        case kPanelClose: OnPanelClose(static_cast<int>(lParam)); break;
        default: break;
    }
    return 0;
}

}  // namespace ui
