// The frame rate as the Windows configuration dialog measures and shows it: engine
// steps per second of time spent in the step loops (painting included, the pauses
// between ticks not), averaged over the whole run.
#pragma once
#include <cstdint>
#include <string>

class FrameRate {
public:
    void add(int steps, double seconds);
    // "Average %d fps." with the truncated average; empty while no time was measured.
    std::string label() const;

private:
    // Wide enough for a run of weeks, and for adding short ticks to a long total.
    int64_t steps_ = 0;
    double seconds_ = 0;
};
