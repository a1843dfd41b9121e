// SPDX-License-Identifier: MIT
#pragma once

#include "platform/controls.h"

namespace wheelwright {

// Attaches the handler only to a button that has none at all, so showing a screen again never
// doubles a handler and a press always runs its handler exactly once.
inline void wire(button& b, press_handler handler) {
    if (b.has_press_handler()) return;
    b.act_as_button();
    b.add_press_handler(std::move(handler));
}

}  // namespace wheelwright
