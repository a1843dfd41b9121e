// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "platform/platform.h"
#include "screens/flow_state.h"
#include "screens/hold_repeat.h"

namespace wheelwright {

// How long the note that the tickets were copied stays on the screen.
inline constexpr std::chrono::milliseconds share_note_time = 3000ms;

// The draw and the coupon pages as the results screen shows them. Paging clicks only when the
// page changes, and never draws again. A page button held down keeps turning pages, faster
// and faster and without a click, until it is released or the pages end; a sideways swipe
// over the tickets turns one page as a press would.
class results_screen {
  public:
    results_screen(platform& device, flow_state& state);

    // Page index 0 and a new draw order.
    void begin_draw();

    // The wheel of the selection into map, then generar; a selection without a wheel leaves
    // both alone.
    void dispatch();

    // Fills numticket and l0..l4 for the page that starts at ticket, and dims a page button
    // that has no page to go to.
    void generar();

    void bdeClick(const press_event&);
    void bizClick(const press_event&);
    void page_button_released();
    void tickets_dragged(const drag_event& drag);
    void shareClick(const press_event&);

  private:
    bool turn_forward();
    bool turn_back();
    void hold(bool (results_screen::*turn)());

    platform& device_;
    flow_state& state_;
    hold_repeat repeat_;
    std::optional<timers::timer_id> note_timer_;
};

}  // namespace wheelwright
