#include "platform/base/cores.h"

#include <thread>

#include <gtest/gtest.h>
#include <sched.h>

namespace {

/// Runs `work` on a thread whose CPU set holds the first `count` processors of the process's own.
int CoresOnNarrowedThread(int count) {
    int seen = 0;
    std::thread([&] {
        cpu_set_t own;
        CPU_ZERO(&own);
        ASSERT_EQ(sched_getaffinity(0, sizeof own, &own), 0);
        cpu_set_t narrowed;
        CPU_ZERO(&narrowed);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
            if (CPU_ISSET(cpu, &own)) {
                CPU_SET(cpu, &narrowed);
                ++taken;
            }
        }
        ASSERT_EQ(sched_setaffinity(0, sizeof narrowed, &narrowed), 0);
        seen = UsableCores();
    }).join();
    return seen;
}

}  // namespace

// As under `taskset -c 0`: the processors that the process may use count, not those that the machine has.
TEST(UsableCores, FollowsTheCpuSet) {
    const int all = UsableCores();
    ASSERT_GE(all, 1);
    EXPECT_EQ(CoresOnNarrowedThread(1), 1);
    if (all >= 2) {
        EXPECT_EQ(CoresOnNarrowedThread(2), 2);
    }
    EXPECT_LE(all, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
}
