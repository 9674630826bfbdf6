#include <algorithm>
#include <array>
#include <iostream>

#include "host/command_line.h"
#include "host/windows/main_window.h"
#include "platform/base/files.h"
#include "platform/ui/application.h"

namespace {

/// Without one the toolkit aborts, and blames its installation.
bool HasDisplay() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

}  // namespace

int main(int argc, char** argv) {
    ReportFileSizeLimitAsFailure();
    const CStringArray arguments(argv + 1, argv + argc);
    if (const std::optional<int> status = RunCommandLine(arguments, std::cout, std::cerr)) {
        return *status;
    }
    if (!HasDisplay()) {
        std::cerr << "quillon: there is no display; quillon --report FILE needs none.\n";
        return 1;
    }

    ui::Application application(argc, argv, "Quillon");
    MainWindow window;
    // A countermeasure's dialog and the section need room side by side.
    window.showMaximized();
    if (!arguments.empty()) {
        window.Open(arguments.front());
    }
    return application.Run();
}
