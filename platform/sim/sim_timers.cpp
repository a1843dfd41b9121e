// SPDX-License-Identifier: MIT
#include "platform/sim/sim_timers.h"

#include <memory>

namespace wheelwright::sim {

timers::timer_id sim_timers::start_once(milliseconds delay, std::function<void()> callback) {
    // The clock names its own timers; the id is its id, so that stop() can reach it there.
    auto id = std::make_shared<timer_id>(0);
    *id = clock_.schedule_at(clock_.now() + delay, [this, id, callback = std::move(callback)] {
        pending_.erase(*id);
        callback();
    });
    pending_.insert(*id);
    return *id;
}

void sim_timers::stop(timer_id id) {
    if (pending_.erase(id)) clock_.cancel(id);
}

void sim_timers::stop_everything() {
    for (const timer_id id : pending_)
        clock_.cancel(id);
    pending_.clear();
}

}  // namespace wheelwright::sim
