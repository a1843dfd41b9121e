// SPDX-License-Identifier: MIT
#include "screens/results_screen.h"

#include <cmath>

#include "contract/control_names.h"
#include "contract/screen_table.h"
#include "engine/coupon.h"
#include "engine/share_text.h"
#include "screens/button_wiring.h"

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

results_screen::results_screen(platform& platform, flow_state& state)
    : platform_(platform), controls_(platform.controls), state_(state), repeat_(platform.timer) {}

void results_screen::enter() {
    begin_draw();
    wire_controls();
    dispatch();
}

void results_screen::wire_controls() {
    const auto released = [this] { page_button_released(); };
    wire(
        controls_.button_named(control::bde), [this](const auto& e) { bdeClick(e); }, released);
    wire(
        controls_.button_named(control::biz), [this](const auto& e) { bizClick(e); }, released);
    wire(controls_.button_named(control::bmenu), [this](const auto& e) { bmenuClick(e); });
    wire(controls_.button_named(control::bshare), [this](const auto& e) { shareClick(e); });
    wire(controls_.drag_surface_named(control::ticket_swipe),
         [this](const auto& d) { tickets_dragged(d); });
}

void results_screen::begin_draw() {
    repeat_.stop();
    clear_note();
    state_.ticket = 0;
    state_.nos = shuffled_draw_order(platform_.random);
}

void results_screen::dispatch() {
    if (const auto pattern = find_wheel(state_.sel.label(), state_.sel.num)) {
        state_.map = *pattern;
        generar();
        return;
    }
    // The options screen offers no such selection; should one arrive all the same, the page
    // stays empty rather than show the tickets of the wheel before.
    state_.map = {};
    controls_.text_field_named(control::numticket).set_text("");
    for (const auto line : control::lines)
        controls_.text_field_named(line).set_text("");
}

void results_screen::generar() {
    const coupon_lines lines = coupon_page(state_.map, state_.nos, state_.ticket);
    controls_.text_field_named(control::numticket)
        .set_text(coupon_header(state_.ticket, state_.map.size()));
    for (std::size_t i = 0; i < lines.size(); ++i)
        controls_.text_field_named(control::lines[i]).set_text(lines[i]);
    controls_.button_named(control::biz).set_dimmed(!has_previous_page(state_.ticket));
    controls_.button_named(control::bde)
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
        return platform_.screens.shown() == results_screen_number && (this->*turn)();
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

void results_screen::bmenuClick(const press_event&) {
    state_.click();
    platform_.screens.show(opciones, run_mode::halted);
}

void results_screen::page_button_released() {
    repeat_.stop();
}

void results_screen::tickets_dragged(const drag_event& drag) {
    const int direction = swipe_direction(drag);
    if (direction == 0) return;
    const bool can_turn = direction > 0 ? has_next_page(state_.ticket, state_.map.size())
                                        : has_previous_page(state_.ticket);
    if (!can_turn) return;
    state_.click();
    if (direction > 0)
        turn_forward();
    else
        turn_back();
}

void results_screen::shareClick(const press_event&) {
    state_.click();
    if (state_.map.empty()) return;
    const auto text = share_text(state_.sel.label(), state_.sel.num, state_.map, state_.nos);
    if (platform_.sharing.share(text) != share_outcome::copied_to_clipboard) return;
    clear_note();
    controls_.text_field_named(control::share_status).set_text(copied_note(state_.map.size() / 5));
    note_timer_ = platform_.timer.start_once(share_note_time, [this] {
        note_timer_.reset();
        controls_.text_field_named(control::share_status).set_text("");
    });
}

void results_screen::clear_note() {
    if (note_timer_) platform_.timer.stop(*note_timer_);
    note_timer_.reset();
    controls_.text_field_named(control::share_status).set_text("");
}

}  // namespace wheelwright
