// SPDX-License-Identifier: MIT
#include "screens/results_screen.h"

#include <cmath>

#include "contract/control_names.h"
#include "contract/screen_table.h"
#include "engine/coupon.h"
#include "engine/share_text.h"

namespace wheelwright {

namespace {

// A swipe is a drag at least this long sideways, and mostly sideways; a finger that scrolls or
// taps does not turn a page.
constexpr double swipe_distance = 48;
constexpr double swipe_slant = 0.5;  // at most this much vertical travel per unit sideways

// +1 for the next page (the tickets pushed to the left), -1 for the previous one, 0 for none.
int swipe_direction(const drag_event& drag) {
    if (std::abs(drag.dx) < swipe_distance || std::abs(drag.dy) > swipe_slant * std::abs(drag.dx))
        return 0;
    return drag.dx < 0 ? 1 : -1;
}

std::string copied_note(std::size_t tickets) {
    return tickets == 1 ? "The ticket is copied to the clipboard"
                        : "All " + std::to_string(tickets) + " tickets are copied to the clipboard";
}

}  // namespace

results_screen::results_screen(platform& device, flow_state& state)
    : device_(device), state_(state), repeat_(device.timer) {}

void results_screen::begin_draw() {
    repeat_.stop();
    if (note_timer_) device_.timer.stop(*note_timer_);
    note_timer_.reset();
    device_.controls.text_field_named(control::share_status).set_text("");
    state_.ticket = 0;
    state_.nos = shuffled_draw_order(device_.random);
}

void results_screen::dispatch() {
    if (const auto pattern = find_wheel(state_.sel.label(), state_.sel.num)) {
        state_.map = *pattern;
        generar();
    }
}

void results_screen::generar() {
    control_set& controls = device_.controls;
    const coupon_lines lines = coupon_page(state_.map, state_.nos, state_.ticket);
    controls.text_field_named(control::numticket)
        .set_text(coupon_header(state_.ticket, state_.map.size()));
    for (std::size_t i = 0; i < lines.size(); ++i)
        controls.text_field_named(control::lines[i]).set_text(lines[i]);
    controls.button_named(control::biz).set_dimmed(!has_previous_page(state_.ticket));
    controls.button_named(control::bde)
        .set_dimmed(!has_next_page(state_.ticket, state_.map.size()));
}

bool results_screen::turn_forward() {
    if (!has_next_page(state_.ticket, state_.map.size())) return false;
    state_.ticket += tickets_per_page;
    generar();
    return true;
}

bool results_screen::turn_back() {
    if (!has_previous_page(state_.ticket)) return false;
    state_.ticket -= tickets_per_page;
    generar();
    return true;
}

// The repeats run only while the results stand in front: a screen shown over a held button
// ends the hold.
void results_screen::hold(bool (results_screen::*turn)()) {
    repeat_.start([this, turn] {
        return device_.screens.shown() == results_screen_number && (this->*turn)();
    });
}

void results_screen::bdeClick(const press_event&) {
    hold(&results_screen::turn_forward);
    if (!has_next_page(state_.ticket, state_.map.size())) return;
    state_.click();
    turn_forward();
}

void results_screen::bizClick(const press_event&) {
    hold(&results_screen::turn_back);
    if (!has_previous_page(state_.ticket)) return;
    state_.click();
    turn_back();
}

void results_screen::page_button_released() {
    repeat_.stop();
}

void results_screen::tickets_dragged(const drag_event& drag) {
    switch (swipe_direction(drag)) {
        case 1:
            if (has_next_page(state_.ticket, state_.map.size())) {
                state_.click();
                turn_forward();
            }
            break;
        case -1:
            if (has_previous_page(state_.ticket)) {
                state_.click();
                turn_back();
            }
            break;
        default:
            break;
    }
}

void results_screen::shareClick(const press_event&) {
    state_.click();
    if (state_.map.empty()) return;
    const auto text = share_text(state_.sel.label(), state_.sel.num, state_.map, state_.nos);
    if (device_.sharing.share(text) != share_outcome::copied_to_clipboard) return;
    text_field& note = device_.controls.text_field_named(control::share_status);
    note.set_text(copied_note(state_.map.size() / 5));
    if (note_timer_) device_.timer.stop(*note_timer_);
    note_timer_ = device_.timer.start_once(share_note_time, [this] {
        note_timer_.reset();
        device_.controls.text_field_named(control::share_status).set_text("");
    });
}

}  // namespace wheelwright
