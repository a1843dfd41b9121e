// SPDX-License-Identifier: MIT
#include "screens/screen_flow.h"

#include "contract/control_names.h"
#include "contract/screen_table.h"
#include "screens/button_wiring.h"

namespace wheelwright {

namespace {

// The splash logo shrinks to nothing over this time and then gives way to the title screen.
constexpr double splash_seconds = 7.0;

}  // namespace

screen_flow::screen_flow(platform& device, flow_state& state, advert_steps& adverts,
                         lifecycle_steps& lifecycle)
    : device_(device),
      state_(state),
      adverts_(adverts),
      lifecycle_(lifecycle),
      options_(device.controls, state),
      results_(device, state) {}

void screen_flow::attach() {
    const std::array<void (screen_flow::*)(), 4> entries = {
        &screen_flow::splash_entry, &screen_flow::title_entry, &screen_flow::options_entry,
        &screen_flow::results_entry};
    for (std::size_t i = 0; i < screen_table.size(); ++i) {
        const auto entry = entries[i];
        device_.screens.attach_screen(screen_table[i].number, screen_table[i].label,
                                      [this, entry] { (this->*entry)(); });
    }
}

void screen_flow::splash_entry() {
    device_.screens.halt();
    start_splash_animation();
    adverts_.on_splash_entry();
    lifecycle_.register_on_splash();
    device_.keys.add_key_down_handler({this, "handleKeyDown"},
                                      [this](key_event& e) { handleKeyDown(e); });
}

// Nothing cancels it: its completion shows the title screen whichever screen is shown then.
void screen_flow::start_splash_animation() {
    device_.animation.animate_width(device_.controls.object_named(control::logo),
                                    {.target = 0,
                                     .seconds = splash_seconds,
                                     .delay_seconds = 0,
                                     .curve = easing_curve::ease_in_expo,
                                     .on_complete = [this] { splash_complete(); }});
}

void screen_flow::splash_complete() {
    device_.screens.show(title_screen, run_mode::running_on);
}

void screen_flow::title_entry() {
    device_.screens.halt();
    state_.snd = device_.sound.create_instance(cling);
    state_.map = {};
    state_.sel = selection{};
    state_.counts = catalogue_counts();
    wire(device_.controls.button_named(control::bp), [this](const auto& e) { bpClick(e); });
}

void screen_flow::options_entry() {
    device_.screens.halt();
    options_.show_selection();
    wire(device_.controls.button_named(control::boton_play),
         [this](const auto& e) { playClick(e); });
    options_.wire_selectors();
}

void screen_flow::results_entry() {
    adverts_.on_results_entry();
    device_.screens.halt();
    results_.begin_draw();
    const auto released = [this] { results_.page_button_released(); };
    wire(
        device_.controls.button_named(control::bde),
        [this](const auto& e) { results_.bdeClick(e); }, released);
    wire(
        device_.controls.button_named(control::biz),
        [this](const auto& e) { results_.bizClick(e); }, released);
    wire(device_.controls.button_named(control::bmenu), [this](const auto& e) { bmenuClick(e); });
    wire(device_.controls.button_named(control::bshare),
         [this](const auto& e) { results_.shareClick(e); });
    wire(device_.controls.drag_surface_named(control::ticket_swipe),
         [this](const auto& d) { results_.tickets_dragged(d); });
    results_.dispatch();
}

void screen_flow::bpClick(const press_event&) {
    state_.click();
    device_.screens.show(opciones, run_mode::running_on);
}

void screen_flow::playClick(const press_event&) {
    state_.click();
    device_.screens.show(generar_label, run_mode::running_on);
}

void screen_flow::bmenuClick(const press_event&) {
    state_.click();
    device_.screens.show(opciones, run_mode::halted);
}

void screen_flow::handleKeyDown(key_event& event) {
    switch (event.which()) {
        case key::back:
            event.prevent_default();
            if (device_.screens.shown() == splash_screen)
                device_.services.exit();
            else
                device_.screens.show(intro, run_mode::halted);
            break;
        case key::menu:
            event.prevent_default();
            device_.screens.show(intro, run_mode::halted);
            break;
        case key::other:
            break;
    }
}

}  // namespace wheelwright
