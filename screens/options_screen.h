// SPDX-License-Identifier: MIT
#pragma once

#include "platform/platform.h"
#include "screens/flow_state.h"

namespace wheelwright {

// The selection as the options screen shows it, its four selectors and boton_play. Each
// selector clicks first, also when it stands at its bound and changes nothing.
class options_screen {
  public:
    options_screen(platform& platform, flow_state& state);

    void enter();
    void check_numbers();

    void playClick(const press_event&);
    void gmenosClick(const press_event&);
    void gmasClick(const press_event&);
    void nmenosClick(const press_event&);
    void nmasClick(const press_event&);

  private:
    void show_selection();
    void after_guarantee_step(bool taken);
    void after_pool_step(bool taken);

    platform& platform_;
    control_set& controls_;
    flow_state& state_;
};

}  // namespace wheelwright
