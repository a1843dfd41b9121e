// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace wheelwright {

// One-shot timers on the event loop, for what the screens repeat or take back after a moment.
class timers {
  public:
    using timer_id = std::uint64_t;

    virtual ~timers() = default;

    // Runs the callback once, `delay` from now, unless it is stopped first.
    virtual timer_id start_once(std::chrono::milliseconds delay,
                                std::function<void()> callback) = 0;

    // Stopping a timer that has run or was stopped already does nothing.
    virtual void stop(timer_id id) = 0;
};

}  // namespace wheelwright
