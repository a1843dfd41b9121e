// SPDX-License-Identifier: MIT
#pragma once

#include <set>

#include "platform/sim/manual_clock.h"
#include "platform/timers.h"

namespace wheelwright::sim {

// Timers on the manual clock.
class sim_timers final : public timers {
  public:
    explicit sim_timers(manual_clock& clock) : clock_(clock) {}

    timer_id start_once(milliseconds delay, std::function<void()> callback) override;
    void stop(timer_id id) override;

    std::size_t pending() const { return pending_.size(); }

    // Every timer stops for good, as when the application ends.
    void stop_everything();

  private:
    manual_clock& clock_;
    std::set<timer_id> pending_;
};

}  // namespace wheelwright::sim
