#pragma once

#include <ctime>

namespace zefa::bench {

// Seconds of processor time this thread has used: on a machine shared with other work, a figure
// that waiting for the processor does not swell.
inline double cpuSeconds() {
    struct timespec now {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Seconds of processor time all threads of the process have used.
inline double processSeconds() {
    struct timespec now {};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace zefa::bench
