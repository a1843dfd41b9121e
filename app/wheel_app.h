// SPDX-License-Identifier: MIT
#pragma once

#include "platform/platform.h"
#include "screens/advert_steps.h"
#include "screens/flow_state.h"
#include "screens/lifecycle_steps.h"
#include "screens/screen_flow.h"

namespace wheelwright {

// The one application object: it owns the state of the run, and its parts hold the entries
// and handlers. Constructing it attaches the four entries and does nothing else; the platform
// starts the run.
class wheel_app {
  public:
    wheel_app(platform& platform, advert_steps& adverts, lifecycle_steps& lifecycle);

    wheel_app(const wheel_app&) = delete;
    wheel_app& operator=(const wheel_app&) = delete;

    const flow_state& state() const { return state_; }
    screen_flow& flow() { return flow_; }

  private:
    flow_state state_;
    screen_flow flow_;
};

}  // namespace wheelwright
