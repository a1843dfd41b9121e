// SPDX-License-Identifier: MIT
#include "lifecycle/botones_android.h"

#include "lifecycle/lifecycle_constants.h"

namespace wheelwright {

std::shared_ptr<botones_android> botones_android::create(key_input& keys, app_services& services) {
    return std::shared_ptr<botones_android>(new botones_android(keys, services));
}

botones_android::botones_android(key_input& keys, app_services& services)
    : animated_clip(lifecycle::arming_frame), keys_(keys), services_(services) {
    attach_frame_script(lifecycle::arming_frame, [this] { arm(); });
}

// No test for handlers already there: the platform ignores a second registration of the same
// handler, and the clip, once stopped, never comes back to this frame anyway.
void botones_android::arm() {
    stop();
    const std::shared_ptr<const void> self = shared_from_this();
    keys_.add_key_down_handler(
        {this, "handleButtons"}, [this](key_event& e) { handleButtons(e); }, holding::strong, self);
    if (services_.processor_architecture() != lifecycle::arming_architecture) return;
    services_.add_handler(
        app_event_kind::activate, {this, "handleActivate"},
        [this](app_event& e) { handleActivate(e); }, holding::weak, self);
    services_.add_handler(
        app_event_kind::deactivate, {this, "handleDeactivate"},
        [this](app_event& e) { handleDeactivate(e); }, holding::weak, self);
}

void botones_android::handleButtons(key_event& event) {
    if (event.which() == key::back) services_.exit();
}

void botones_android::handleActivate(app_event&) {
    services_.exit();
}

void botones_android::handleDeactivate(app_event&) {
    services_.exit();
}

}  // namespace wheelwright
