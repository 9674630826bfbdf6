/*
 * Checks that calls to the ui functions reach the registered main window as numbered messages and
 * that their answers come back. MainWindow registers itself on construction, logs each message and
 * lets the base class turn it into a call of its overrides. The second half runs a report from
 * inside a modal dialog.
 */
#include "platform/ui/host_messages.h"

#include <gmock/gmock.h>

#include "platform/ui/application.h"
#include "platform/ui/dialog.h"
#include "support/driver.h"

namespace {

using testing::ElementsAre;

class MainWindow : public ui::HostMainWindow {
public:
    MainWindow() { ui::SetMainWindow(this); }

    std::vector<unsigned> numbers;  ///< Of the messages received, counted from WM_USER.
    std::vector<std::string> names{"現況"};
    /// The messages only pass a case along, so any address stands for one.
    CCase& created = *reinterpret_cast<CCase*>(&names);

private:
    LRESULT WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) override {
        // Logged before the base class handles it, so the numbers stand in order of arrival.
        numbers.push_back(message - WM_USER);
        return HostMainWindow::WindowProc(message, wParam, lParam);
    }
    std::vector<std::string> OnGetCaseNames() override { return names; }
    CCase* OnCreateCase(const std::string& name) override {
        names.push_back(name);
        return &created;
    }
};

TEST(HostMessages, CarryARegistrationToTheMainWindowUnderTheirNumbers) {
    {
        MainWindow host;
        EXPECT_EQ(ui::CreateCase("排土"), &host.created);
        ui::NotifyCaseAdded();
        EXPECT_THAT(ui::GetCaseNames(), ElementsAre("現況", "排土"));
        ui::NotifyDataChanged();
        EXPECT_THAT(host.numbers, ElementsAre(10, 15, 22, 52, 35));
    }
    // The host went out of scope with the block, and without a main window the answer is null.
    EXPECT_EQ(ui::CreateCase("窓なし"), nullptr);
}

/// A view whose output leaves the windows in the wrong state.
class CarelessView : public ui::HostView {
public:
    CWnd* dialog = nullptr;
    const CCase* printed = nullptr;

private:
    void OnReport(CCase& workingCase, ui::ReportOutput output) override {
        EXPECT_EQ(output, ui::ReportOutput::Word);
        printed = &workingCase;
        // The reverse of what a modal dialog needs: the main window takes input and the dialog
        // does not. RequestReport has to undo both before it returns.
        AfxGetMainWnd()->EnableWindow(true);
        dialog->EnableWindow(false);
    }
};

TEST(HostMessages, AReportLeavesTheModalDialogInCharge) {
    MainWindow host;
    ui::CDialog dialog(nullptr, "結果");
    CarelessView view;
    view.dialog = &dialog;
    // The script runs while DoModal is waiting, and its Close is what lets DoModal return.
    test::ExpectDialog("結果", [&](test::Window& window) {
        ui::RequestReport(dialog, view, host.created, ui::ReportOutput::Word);
        EXPECT_FALSE(host.IsWindowEnabled());
        window.Close();
    });
    dialog.DoModal();
    EXPECT_EQ(view.printed, &host.created);
    EXPECT_TRUE(host.IsWindowEnabled());
}

}  // namespace
