// SPDX-License-Identifier: MIT
#include "app/wheel_app.h"

namespace wheelwright {

wheel_app::wheel_app(platform& device, advert_steps& adverts, lifecycle_steps& lifecycle)
    : flow_(device, state_, adverts, lifecycle) {
    flow_.attach();
}

}  // namespace wheelwright
