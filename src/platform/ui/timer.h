#pragma once

#include <functional>
#include <memory>

namespace ui {

/// Calls a handler at intervals, whenever messages are handled, until it is stopped or destroyed.
class Timer {
public:
    Timer();
    ~Timer();

    void Start(int milliseconds, std::function<void()> handler);
    void Stop();

private:
    struct Native;
    std::unique_ptr<Native> m_native;
};

}  // namespace ui
