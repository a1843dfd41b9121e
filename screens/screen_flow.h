// SPDX-License-Identifier: MIT
#pragma once

#include "platform/platform.h"
#include "screens/advert_steps.h"
#include "screens/flow_state.h"
#include "screens/lifecycle_steps.h"
#include "screens/options_screen.h"
#include "screens/results_screen.h"
#include "screens/title_screen.h"

namespace wheelwright {

// The four screens' entries and the Back and Menu keys; each screen wires its own buttons. The
// advert and lifecycle steps run where the entries call them.
class screen_flow {
  public:
    screen_flow(platform& platform, flow_state& state, advert_steps& adverts,
                lifecycle_steps& lifecycle);

    // Gives each screen of the sequence its label and entry; runs none of them.
    void attach();

    void splash_entry();
    void title_entry();
    void options_entry();
    void results_entry();

    void handleKeyDown(key_event& event);

  private:
    void start_splash_animation();
    void splash_complete();

    platform& platform_;
    flow_state& state_;
    advert_steps& adverts_;
    lifecycle_steps& lifecycle_;
    title_screen title_;
    options_screen options_;
    results_screen results_;
};

}  // namespace wheelwright
