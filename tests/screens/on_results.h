// SPDX-License-Identifier: MIT
#pragma once

#include "engine/coupon.h"
#include "screens/results_screen.h"
#include "tests/app/app_on_sim.h"

namespace wheelwright::tests {

// The whole application on the results of a wheel.
class OnResults : public AppOnSim {
  protected:
    // The results of a wheel of this label index and pool.
    void results_of(int i_gar, int num) {
        to_options();
        select(i_gar, num);
        ASSERT_TRUE(sim.press(control::boton_play));
        ASSERT_EQ(shown(), results_screen_number);
    }
    int page_number() const { return app.state().ticket / tickets_per_page + 1; }
    int last_page() const { return page_count(app.state().map.size()); }
};

}  // namespace wheelwright::tests
