#pragma once

#include "jvdata/DateTime.h"

#include <chrono>

namespace zefa {

// Where the program learns the time: the computer's clock, or a set time in tests and replays.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    DateTime now() const override;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(DateTime time) : time_(time) {}
    DateTime now() const override { return time_; }
    void set(DateTime time) { time_ = time; }

private:
    DateTime time_;
};

// A clock that starts at a set moment and runs `speed` times faster than real time, so that a
// race day can be replayed in minutes (`--now`, `--speed`).
class RunningClock : public Clock {
public:
    explicit RunningClock(DateTime start, int speed = 1);
    DateTime now() const override;
    int speed() const { return speed_; }

private:
    DateTime start_;
    int speed_;
    std::chrono::steady_clock::time_point started_;
};

} // namespace zefa
