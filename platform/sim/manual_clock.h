// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace wheelwright::sim {

using std::chrono::milliseconds;

// Time that moves only when a test moves it. Callbacks fall due in time order, those due at the
// same moment in the order they were scheduled, and every listener sees each moment at which
// the clock stops on its way, so an animation is exact at its completion.
class manual_clock {
  public:
    using timer_id = std::uint64_t;

    milliseconds now() const { return now_; }

    timer_id schedule_at(milliseconds when, std::function<void()> callback);
    void cancel(timer_id id);

    void on_time_change(std::function<void(milliseconds)> listener);

    // Moves time forward by `step`, running whatever falls due on the way, including callbacks
    // that those callbacks schedule within the step.
    void advance(milliseconds step);

    // Time passes and nothing runs, as on a device whose event loop is frozen while its clock,
    // which counts suspended time, goes on. What fell due meanwhile waits for catch_up().
    void jump(milliseconds step) { now_ += step; }

    // Runs, in time order, every callback that fell due by now, and lets the listeners see
    // the present moment.
    void catch_up();

  private:
    void notify();

    milliseconds now_{0};
    timer_id next_id_ = 1;
    std::map<std::pair<milliseconds, timer_id>, std::function<void()>> timers_;
    std::vector<std::function<void(milliseconds)>> listeners_;
};

}  // namespace wheelwright::sim
