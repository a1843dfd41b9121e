// SPDX-License-Identifier: MIT
#include "platform/sim/sim_platform.h"

namespace wheelwright::sim {

void sim_services::deliver(app_event_kind kind) {
    app_event event{kind};
    list(kind).run(event);
}

sim_platform::sim_platform(int screen_count, std::span<const control_placement> layout,
                           std::vector<double> random_values)
    : screens_(screen_count, [this](int number) { controls_.restore_layout_of(number); }),
      controls_(layout, screens_),
      animator_(clock_),
      random_(std::move(random_values)) {}

bool sim_platform::halt_if_exited() {
    if (exited()) animator_.stop_everything();
    return exited();
}

// What fell due while the device was frozen comes before the event that wakes it.
bool sim_platform::catch_up_or_exited() {
    if (halt_if_exited()) return true;
    clock_.catch_up();
    return halt_if_exited();
}

bool sim_platform::press(std::string_view button_name) {
    if (catch_up_or_exited()) return false;
    const bool handled = controls_.press(button_name);
    halt_if_exited();
    return handled;
}

key_event sim_platform::key_down(key which) {
    key_event event(which);
    if (!catch_up_or_exited()) keys_.deliver(event);
    halt_if_exited();
    return event;
}

void sim_platform::deliver(app_event_kind kind) {
    if (!catch_up_or_exited()) services_.deliver(kind);
    halt_if_exited();
}

// Time runs in steps of one frame, so that an exit at any moment stops what would follow it.
void sim_platform::advance(milliseconds step) {
    constexpr milliseconds frame{10};
    while (step > milliseconds{0} && !halt_if_exited()) {
        const milliseconds now = std::min(step, frame);
        clock_.advance(now);
        step -= now;
    }
}

}  // namespace wheelwright::sim
