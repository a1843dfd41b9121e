// SPDX-License-Identifier: MIT
#pragma once

#include <list>

#include "platform/animation.h"
#include "platform/sim/manual_clock.h"

namespace wheelwright::sim {

// Width animations on the manual clock; widths follow the clock at every moment it stops.
class sim_animator final : public animator {
  public:
    explicit sim_animator(manual_clock& clock);

    void animate_width(displayed_object& object, width_animation animation) override;
    void cancel_all(displayed_object& object) override;

    std::size_t running_on(const displayed_object& object) const;

    // Every animation stops for good, as when the application ends.
    void stop_everything();

  private:
    struct running {
        displayed_object* object;
        width_animation animation;
        milliseconds begins;  // when the delay is over
        double from = 0;
        bool started = false;
        manual_clock::timer_id completion = 0;
    };

    void follow(milliseconds now);
    void complete(std::list<running>::iterator it);

    manual_clock& clock_;
    std::list<running> running_;
};

}  // namespace wheelwright::sim
