// SPDX-License-Identifier: MIT
#include "platform/sim/sim_controls.h"

#include <stdexcept>

namespace wheelwright::sim {

bool sim_button::press() {
    // A press is refused unless act_as_button was called, the button is visible and it has a
    // handler.
    if (!marked_ || !visible_ || handlers_.empty()) return false;
    // Runs over a copy, since a handler that adds another could reallocate the vector; the added
    // one first runs on the next press.
    const std::vector<press_handler> snapshot = handlers_;
    for (const auto& handler : snapshot)
        handler(press_event{});
    return true;
}

sim_controls::sim_controls(std::span<const control_placement> layout,
                           const screen_sequence& screens)
    : screens_(screens) {
    // Each kind has its own map, so a name need only be unique within its kind; a repeated one
    // replaces the earlier control. Only objects use layout_width.
    for (const control_placement& c : layout) {
        const std::string name(c.name);
        switch (c.kind) {
            case control_kind::text:
                texts_[name] = {c.screen, std::make_unique<sim_text_field>()};
                break;
            case control_kind::button:
                buttons_[name] = {c.screen, std::make_unique<sim_button>()};
                break;
            case control_kind::object:
                objects_[name] = {c.screen, std::make_unique<sim_object>(c.layout_width)};
                break;
        }
    }
}

template <class T>
T& sim_controls::find(std::map<std::string, placed<T>, std::less<>>& in, std::string_view name) {
    const auto found = in.find(name);
    if (found == in.end())
        throw std::out_of_range("the layout places no control named " + std::string(name));
    return *found->second.control;
}

sim_text_field& sim_controls::text(std::string_view name) {
    return find(texts_, name);
}

sim_button& sim_controls::button_at(std::string_view name) {
    return find(buttons_, name);
}

sim_object& sim_controls::object(std::string_view name) {
    return find(objects_, name);
}

bool sim_controls::press(std::string_view name) {
    sim_button& b = button_at(name);
    // button_at has already thrown for an unknown name, so this lookup cannot miss.
    const int screen = buttons_.find(name)->second.screen;
    // Screen 0 passes whatever is shown; a button placed on screen 3 is refused while screen 2 is
    // up.
    if (screen != 0 && screen != screens_.shown()) return false;
    return b.press();
}

void sim_controls::restore_layout_of(int screen) {
    for (auto& [name, o] : objects_) {
        // Matches the number exactly, so restoring screen 2 leaves objects placed on screen 0 at
        // their current width.
        if (o.screen == screen) o.control->restore_layout();
    }
}

}  // namespace wheelwright::sim
