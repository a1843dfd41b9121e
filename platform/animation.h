// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "platform/controls.h"
#include "platform/easing.h"

namespace wheelwright {

struct width_animation {
    double target = 0;
    double seconds = 0;
    double delay_seconds = 0;
    easing_curve curve = easing_curve::linear;
    // Its time starts with the first frame that shows it rather than when it is asked for: a
    // screen shown anew takes a frame to reach the display, longer on a slow device.
    bool from_first_frame = false;
    std::function<void()> on_complete;
};

class animator {
  public:
    virtual ~animator() = default;

    // Animates from the width the object has when the delay is over. A width has one animation
    // at a time: a new one replaces any still running on the object, which stops where it
    // stands and does not complete. Time is judged on a clock that counts the time the device
    // spends suspended, so an animation due while the application was frozen completes before
    // the event that wakes it.
    virtual void animate_width(displayed_object& object, width_animation animation) = 0;

    // Stops every running animation of the object where it stands; none of them completes.
    virtual void cancel_all(displayed_object& object) = 0;
};

}  // namespace wheelwright
