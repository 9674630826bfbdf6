#include "platform/base/work_progress.h"

namespace {

WorkWatcher* g_watcher = nullptr;

}  // namespace

WorkWatcher::WorkWatcher() : m_previous(g_watcher) {
    g_watcher = this;
}

WorkWatcher::~WorkWatcher() {
    g_watcher = m_previous;
}

void ReportWorkParts(int done, int total) {
    if (g_watcher) {
        g_watcher->OnParts(done, total);
    }
}

void PulseWork(double shareOfPart) {
    if (g_watcher) {
        g_watcher->OnPulse(shareOfPart);
    }
}
