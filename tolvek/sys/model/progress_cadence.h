// sys::ProgressCadence: a long read's progress callback, called at most every kInterval however
// many steps the read takes, so that a read of many small records is not held up by the
// callback's own work (the host's processes the waiting window messages, and asks the
// display for them each time).
#pragma once

#include <chrono>
#include <cstdint>

namespace sys {

using ModelProgress = void (*)();

class ProgressCadence {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kInterval{50};
    // The clock is read once every kStepsPerLook steps: a record is read in far less time
    // than it takes to read the clock, and this many of them in far less than kInterval.
    static constexpr std::uint32_t kStepsPerLook = 32;

    // `now`: the clock (the tests give one of their own); the interval runs from here.
    explicit ProgressCadence(ModelProgress progress, Clock::time_point (*now)() = &Clock::now)
        : progress_(progress), now_(now), last_(progress ? now() : Clock::time_point()) {}

    // One step of the read: the callback, when kInterval has passed since the last call (or
    // since the start).
    void Step() {
        if (!progress_ || ++steps_ % kStepsPerLook != 0) return;
        const Clock::time_point t = now_();
        if (t - last_ < kInterval) return;
        last_ = t;
        progress_();
    }

private:
    ModelProgress progress_;
    Clock::time_point (*now_)();
    Clock::time_point last_;
    std::uint32_t steps_ = 0;
};

} // namespace sys
