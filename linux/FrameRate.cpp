#include "linux/FrameRate.h"

void FrameRate::add(int steps, double seconds) {
    steps_ += steps;
    seconds_ += seconds;
}

std::string FrameRate::label() const {
    if (seconds_ <= 0)
        return "";
    return "Average " + std::to_string(static_cast<int64_t>(static_cast<double>(steps_) / seconds_)) + " fps.";
}
