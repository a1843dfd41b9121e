// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "lifecycle/animated_clip.h"
#include "platform/app_services.h"
#include "platform/keys.h"

namespace wheelwright {

// The exit-arming clip. When its playback reaches frame 81 it stops there and arms: Back ends
// the application from then on, and where the processor is reported as "ARM" so do every
// activation and deactivation. The registrations refer to this instance, so it lives in a
// shared_ptr: the key handler holds it strongly, the activation handlers only weakly.
class botones_android final : public animated_clip,
                              public std::enable_shared_from_this<botones_android> {
  public:
    static std::shared_ptr<botones_android> create(key_input& keys, app_services& services);

    void handleButtons(key_event& event);
    void handleActivate(app_event& event);
    void handleDeactivate(app_event& event);

  private:
    botones_android(key_input& keys, app_services& services);

    // The script of the arming frame.
    void arm();

    key_input& keys_;
    app_services& services_;
};

}  // namespace wheelwright
