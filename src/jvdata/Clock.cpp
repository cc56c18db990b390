/*
 * Supplies the times of the clocks: SystemClock reads the computer's local wall time, while
 * RunningClock adds the monotonic time since its construction, scaled by its speed, to its start
 * moment.
 */
#include "jvdata/Clock.h"

#include <ctime>

namespace zefa {

DateTime SystemClock::now() const {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

RunningClock::RunningClock(DateTime start, int speed)
    : start_(start), speed_(speed < 1 ? 1 : speed), started_(std::chrono::steady_clock::now()) {}

DateTime RunningClock::now() const {
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_);
    // Elapsed milliseconds times speed, divided by 1000 and truncated: 1500 ms at speed 60 gives
    // 90 seconds.
    return addSeconds(start_, elapsed.count() * speed_ / 1000);
}

} // namespace zefa
