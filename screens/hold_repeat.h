// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <optional>

#include "platform/timers.h"

namespace wheelwright {

using namespace std::chrono_literals;

// The waits of a held button: before its first repeat, then between repeats, shorter and
// shorter until the last, which stays. 450 pages pass in about twelve seconds of holding.
inline constexpr std::array<std::chrono::milliseconds, 11> hold_repeat_waits = {
    400ms, 250ms, 200ms, 160ms, 125ms, 100ms, 80ms, 60ms, 45ms, 35ms, 25ms};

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
