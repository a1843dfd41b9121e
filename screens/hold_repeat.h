// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <optional>

#include "platform/timers.h"

namespace wheelwright {

// The waits of a held button in milliseconds: before its first repeat, then between repeats,
// shorter and shorter until the last, which stays. 450 pages pass in about twelve seconds.
inline constexpr std::array<int, 11> hold_repeat_waits_ms = {400, 250, 200, 160, 125, 100,
                                                             80,  60,  45,  35,  25};

// Repeats a step while a button is held, faster as the hold goes on, until the button is
// released or a step is refused.
class hold_repeat {
  public:
    explicit hold_repeat(timers& timer) : timer_(timer) {}
    ~hold_repeat() { stop(); }

    hold_repeat(const hold_repeat&) = delete;
    hold_repeat& operator=(const hold_repeat&) = delete;

    // The step answers whether it was taken. A new start replaces a hold still running.
    void start(std::function<bool()> step);
    void stop();
    bool running() const { return pending_.has_value(); }

  private:
    void wait(std::size_t repeats_so_far);

    timers& timer_;
    std::function<bool()> step_;
    std::optional<timers::timer_id> pending_;
};

}  // namespace wheelwright
