// SPDX-License-Identifier: MIT
#include "app/wheel_app.h"

namespace wheelwright {

// The header declares state_ before flow_, so the state exists when flow_ takes it.
wheel_app::wheel_app(platform& platform, advert_steps& adverts, lifecycle_steps& lifecycle)
    : flow_(platform, state_, adverts, lifecycle) {
    flow_.attach();
}

}  // namespace wheelwright
