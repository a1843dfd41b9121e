// SPDX-License-Identifier: MIT
#include "screens/title_screen.h"

#include "contract/control_names.h"
#include "contract/screen_table.h"
#include "screens/button_wiring.h"

namespace wheelwright {

// Resets the shared flow_state at every entry, giving it a new sound instance, an empty map, a
// default selection and fresh catalogue counts, then wires bp to bpClick, which clicks and shows
// opciones.
title_screen::title_screen(platform& platform, flow_state& state)
    : platform_(platform), state_(state) {}

void title_screen::enter() {
    state_.snd = platform_.sound.create_instance(cling);
    state_.map = {};
    state_.sel = selection{};
    state_.counts = catalogue_counts();
    wire(platform_.controls.button_named(control::bp), [this](const auto& e) { bpClick(e); });
}

void title_screen::bpClick(const press_event&) {
    state_.click();
    platform_.screens.show(opciones, run_mode::running_on);
}

}  // namespace wheelwright
