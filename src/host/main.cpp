#include <iostream>

#include "host/command_line.h"
#include "host/windows/main_window.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
    const CStringArray arguments(argv + 1, argv + argc);
    if (const std::optional<int> status = RunCommandLine(arguments, std::cout, std::cerr)) {
        return *status;
    }

    ui::Application application(argc, argv, "Quillon");
    MainWindow window;
    window.show();
    if (!arguments.empty()) {
        window.Open(arguments.front());
    }
    return application.Run();
}
