// SPDX-License-Identifier: MIT
#include "screens/results_screen.h"

#include "contract/control_names.h"
#include "contract/screen_table.h"
#include "engine/coupon.h"
#include "screens/button_wiring.h"

namespace wheelwright {

results_screen::results_screen(platform& platform, flow_state& state)
    : platform_(platform), controls_(platform.controls), state_(state) {}

void results_screen::enter() {
    // Has to precede dispatch, which renders the first page from the ticket and order set here.
    begin_draw();
    wire(controls_.button_named(control::bde), [this](const auto& e) { bdeClick(e); });
    wire(controls_.button_named(control::biz), [this](const auto& e) { bizClick(e); });
    wire(controls_.button_named(control::bmenu), [this](const auto& e) { bmenuClick(e); });
    dispatch();
}

// Runs once per entry and not when paging, so all pages of one showing share the same shuffled
// order.
void results_screen::begin_draw() {
    state_.ticket = 0;
    state_.nos = shuffled_draw_order(platform_.random);
}

void results_screen::dispatch() {
    // When no wheel matches the label and num, the map and the text fields stay as they were.
    if (const auto pattern = find_wheel(state_.sel.label(), state_.sel.num)) {
        state_.map = *pattern;
        generar();
    }
}

// Renders the page that starts at state_.ticket purely from the stored map and order, so paging
// back shows the same lines again.
void results_screen::generar() {
    const coupon_lines lines = coupon_page(state_.map, state_.nos, state_.ticket);
    controls_.text_field_named(control::numticket)
        .set_text(coupon_header(state_.ticket, state_.map.size()));
    for (std::size_t i = 0; i < lines.size(); ++i)
        controls_.text_field_named(control::lines[i]).set_text(lines[i]);
}

void results_screen::bdeClick(const press_event&) {
    // Checked before the click, so a press on the last page makes no sound and changes nothing.
    if (!has_next_page(state_.ticket, state_.map.size())) return;
    state_.click();
    // Moves by whole pages from 0, so ticket stays a multiple of tickets_per_page and bizClick
    // lands on the same page starts.
    state_.ticket += tickets_per_page;
    generar();
}

void results_screen::bizClick(const press_event&) {
    if (!has_previous_page(state_.ticket)) return;
    state_.click();
    state_.ticket -= tickets_per_page;
    generar();
}

void results_screen::bmenuClick(const press_event&) {
    state_.click();
    // The selection stays in the shared state, so the options screen can show it again; order and
    // ticket are replaced on the next entry here.
    platform_.screens.show(opciones, run_mode::halted);
}

}  // namespace wheelwright
