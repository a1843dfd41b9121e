// SPDX-License-Identifier: MIT
#pragma once

#include "platform/controls.h"
#include "screens/flow_state.h"

namespace wheelwright {

// The selection as the options screen shows it, and its four selectors. Each selector clicks
// first, also when it stands at its bound and changes nothing.
class options_screen {
  public:
    options_screen(control_set& controls, flow_state& state);

    // numeros, garantia, then check_numbers.
    void show_selection();
    void check_numbers();

    void wire_selectors();

    void gmenosClick(const press_event&);
    void gmasClick(const press_event&);
    void nmenosClick(const press_event&);
    void nmasClick(const press_event&);

  private:
    void after_guarantee_step(bool taken);
    void after_pool_step(bool taken);

    control_set& controls_;
    flow_state& state_;
};

}  // namespace wheelwright
