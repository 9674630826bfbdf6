#include "platform/ui/timer.h"

#include <QTimer>

namespace ui {

struct Timer::Native : QTimer {};

Timer::Timer() : m_native(std::make_unique<Native>()) {}

Timer::~Timer() = default;

void Timer::Start(int milliseconds, std::function<void()> handler) {
    m_native->disconnect();
    m_native->callOnTimeout(std::move(handler));
    m_native->start(milliseconds);
}

void Timer::Stop() {
    m_native->stop();
}

}  // namespace ui
