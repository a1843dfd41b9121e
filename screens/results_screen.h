// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "platform/platform.h"
#include "screens/flow_state.h"
#include "screens/hold_repeat.h"

namespace wheelwright {

// How long the note that the tickets were copied stays on the screen.
inline constexpr std::chrono::milliseconds share_note_time{3000};

// The draw and the coupon pages as the results screen shows them, its page buttons, bmenu and
// the share control. Paging clicks only when the page changes, and never draws again. A page
// button held down keeps turning pages, faster and faster and without a click, until it is
// released or the pages end; a sideways swipe over the tickets turns one page as a press would.
class results_screen {
  public:
    results_screen(platform& platform, flow_state& state);

    // A new draw from the first page; a selection without a wheel empties map and the page, so
    // no tickets of an earlier wheel stay on it.
    void enter();

    // Fills numticket and l0..l4 for the page that starts at ticket, and dims a page button
    // that has no page to go to.
    void generar();

    void bdeClick(const press_event&);
    void bizClick(const press_event&);
    void bmenuClick(const press_event&);
    void page_button_released();
    void tickets_dragged(const drag_event& drag);
    void shareClick(const press_event&);

  private:
    void begin_draw();
    void dispatch();
    void wire_controls();
    bool turn_forward();
    bool turn_back();
    void hold(bool (results_screen::*turn)());
    void clear_note();

    platform& platform_;
    control_set& controls_;
    flow_state& state_;
    hold_repeat repeat_;
    std::optional<timers::timer_id> note_timer_;
};

}  // namespace wheelwright
