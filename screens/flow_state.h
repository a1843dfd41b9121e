// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "engine/catalogue.h"
#include "engine/draw.h"
#include "engine/selection.h"
#include "platform/sound.h"

namespace wheelwright {

// What the screens keep between one event and the next.
struct flow_state {
    selection sel;  // gar, i_gar, num
    count_tables counts = catalogue_counts();
    wheel_pattern map;
    draw_order nos{};
    int ticket = 0;
    std::unique_ptr<sound_instance> snd;

    // Every way to a button passes the title screen, which creates the sound; this guards
    // only against a fault of the flow, not a case that arises.
    void click() const {
        if (snd) snd->play();
    }
};

}  // namespace wheelwright
