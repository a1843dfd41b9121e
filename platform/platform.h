// SPDX-License-Identifier: MIT
#pragma once

#include "engine/random_source.h"
#include "platform/animation.h"
#include "platform/app_services.h"
#include "platform/controls.h"
#include "platform/keys.h"
#include "platform/screen_sequence.h"
#include "platform/sound.h"

namespace wheelwright {

// Everything the application needs from the device, each facility behind its own interface.
struct platform {
    screen_sequence& screens;
    control_set& controls;
    key_input& keys;
    sound_output& sound;
    animator& animation;
    app_services& services;
    random_source& random;
};

}  // namespace wheelwright
