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

// The same for a button that is held: its release handler comes with its press handler, once.
inline void wire(button& b, press_handler on_press, release_handler on_release) {
    if (b.has_press_handler()) return;
    b.act_as_button();
    b.add_press_handler(std::move(on_press));
    b.add_release_handler(std::move(on_release));
}

inline void wire(drag_surface& s, drag_handler handler) {
    if (s.has_drag_handler()) return;
    s.add_drag_handler(std::move(handler));
}

}  // namespace wheelwright
