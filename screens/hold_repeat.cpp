// SPDX-License-Identifier: MIT
#include "screens/hold_repeat.h"

#include <algorithm>

namespace wheelwright {

void hold_repeat::start(std::function<bool()> step) {
    // Stops the former hold first, or its pending timer would run the new step.
    stop();
    step_ = std::move(step);
    wait(0);
}

void hold_repeat::stop() {
    if (pending_) timer_.stop(*pending_);
    pending_.reset();
}

void hold_repeat::wait(std::size_t repeats_so_far) {
    // Repeat 0 waits 400 ms; from repeat 10 on the index stays at the last entry, 25 ms.
    const auto at = std::min(repeats_so_far, hold_repeat_waits_ms.size() - 1);
    const std::chrono::milliseconds delay{hold_repeat_waits_ms[at]};
    pending_ = timer_.start_once(delay, [this, repeats_so_far] {
        // This timer has run, so a refused step leaves running() false.
        pending_.reset();
        if (step_()) wait(repeats_so_far + 1);
    });
}

}  // namespace wheelwright
