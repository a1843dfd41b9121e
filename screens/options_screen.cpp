// SPDX-License-Identifier: MIT
#include "screens/options_screen.h"

#include <string>

#include "contract/control_names.h"
#include "contract/screen_table.h"
#include "engine/odds_display.h"
#include "screens/button_wiring.h"

namespace wheelwright {

options_screen::options_screen(platform& platform, flow_state& state)
    : platform_(platform), controls_(platform.controls), state_(state) {}

// Can run on every showing: the fields are rewritten from the state, while wire skips buttons that
// already have a handler. The handlers hold `this`, so the screen must outlive their use.
void options_screen::enter() {
    show_selection();
    wire(controls_.button_named(control::boton_play), [this](const auto& e) { playClick(e); });
    wire(controls_.button_named(control::g_menos), [this](const auto& e) { gmenosClick(e); });
    wire(controls_.button_named(control::g_mas), [this](const auto& e) { gmasClick(e); });
    wire(controls_.button_named(control::n_menos), [this](const auto& e) { nmenosClick(e); });
    wire(controls_.button_named(control::n_mas), [this](const auto& e) { nmasClick(e); });
}

void options_screen::show_selection() {
    controls_.text_field_named(control::numeros).set_text(std::to_string(state_.sel.num));
    controls_.text_field_named(control::garantia).set_text(state_.sel.label());
    check_numbers();
}

// Refreshes everything derived from the selection: the ticket text, whether boton_play can be
// seen, and the odds. It must follow each change to sel, or these would describe the previous
// selection.
void options_screen::check_numbers() {
    // The qualifier reaches the free function; the unqualified name would find this member, which
    // takes no arguments.
    const options_display shown = wheelwright::check_numbers(state_.sel, state_.counts);
    controls_.text_field_named(control::tickets).set_text(shown.tickets);
    controls_.button_named(control::boton_play).set_visible(shown.play_visible);
    const odds_lines odds = odds_display(state_.sel);
    controls_.text_field_named(control::odds_pool).set_text(odds.in_pool);
    controls_.text_field_named(control::odds_match).set_text(odds.match);
    controls_.text_field_named(control::odds_prize_heading).set_text(odds.prize_heading);
    // Prizes pair with fields by index, so control::odds_prizes needs at least as many names as
    // there are prizes.
    for (std::size_t i = 0; i < odds.prizes.size(); ++i)
        controls_.text_field_named(control::odds_prizes[i]).set_text(odds.prizes[i]);
}

void options_screen::playClick(const press_event&) {
    state_.click();
    platform_.screens.show(generar_label, run_mode::running_on);
}

void options_screen::after_guarantee_step(bool taken) {
    // A refused step skips the refresh, so the fields keep their text.
    if (!taken) return;
    // Only the label is rewritten here, which relies on a guarantee step leaving num alone.
    controls_.text_field_named(control::garantia).set_text(state_.sel.label());
    check_numbers();
}

void options_screen::after_pool_step(bool taken) {
    if (!taken) return;
    // The counterpart for the pool: numeros is rewritten and garantia is not, so the label must
    // not depend on num.
    controls_.text_field_named(control::numeros).set_text(std::to_string(state_.sel.num));
    check_numbers();
}

void options_screen::gmenosClick(const press_event&) {
    state_.click();
    // The step changes sel in place and answers whether it was taken. As an argument it is
    // evaluated before the call, so the refresh reads the new selection.
    after_guarantee_step(step_guarantee_down(state_.sel));
}

void options_screen::gmasClick(const press_event&) {
    state_.click();
    after_guarantee_step(step_guarantee_up(state_.sel));
}

void options_screen::nmenosClick(const press_event&) {
    state_.click();
    after_pool_step(step_pool_down(state_.sel));
}

void options_screen::nmasClick(const press_event&) {
    state_.click();
    after_pool_step(step_pool_up(state_.sel));
}

}  // namespace wheelwright
