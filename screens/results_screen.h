// SPDX-License-Identifier: MIT
#pragma once

#include "engine/random_source.h"
#include "platform/controls.h"
#include "screens/flow_state.h"

namespace wheelwright {

// The draw and the coupon pages as the results screen shows them. Paging clicks only when the
// page changes, and never draws again.
class results_screen {
  public:
    results_screen(control_set& controls, flow_state& state, random_source& random);

    // Page index 0 and a new draw order.
    void begin_draw();

    // The wheel of the selection into map, then generar; a selection without a wheel empties
    // map and the page.
    void dispatch();

    // Fills numticket and l0..l4 for the page that starts at ticket.
    void generar();

    void bdeClick(const press_event&);
    void bizClick(const press_event&);

  private:
    control_set& controls_;
    flow_state& state_;
    random_source& random_;
};

}  // namespace wheelwright
