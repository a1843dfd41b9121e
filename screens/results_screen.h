// SPDX-License-Identifier: MIT
#pragma once

#include "platform/platform.h"
#include "screens/flow_state.h"

namespace wheelwright {

// The draw and the coupon pages as the results screen shows them, its page buttons and bmenu.
// Paging clicks only when the page changes, and never draws again.
class results_screen {
  public:
    results_screen(platform& platform, flow_state& state);

    // A new draw from the first page; a selection without a wheel leaves map and the page
    // alone.
    void enter();

    // Fills numticket and l0..l4 for the page that starts at ticket.
    void generar();

    void bdeClick(const press_event&);
    void bizClick(const press_event&);
    void bmenuClick(const press_event&);

  private:
    void begin_draw();
    void dispatch();

    platform& platform_;
    control_set& controls_;
    flow_state& state_;
};

}  // namespace wheelwright
