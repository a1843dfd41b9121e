// SPDX-License-Identifier: MIT
#include "screens/screen_flow.h"

#include "contract/control_names.h"
#include "contract/screen_table.h"

namespace wheelwright {

namespace {

// The splash logo shrinks to nothing over this time and then gives way to the title screen.
constexpr double splash_seconds = 7.0;

}  // namespace

// Connects the platform's screen, key and animation services to the three screen objects, which
// share one flow_state. After attach() the platform runs an entry per screen: the splash starts
// the logo animation, whose end shows the title screen, while the title, options and results
// entries halt and then hand over to their own screen's enter(). Back and Menu lead to the splash
// again, so an entry can run many times in one session.
screen_flow::screen_flow(platform& platform, flow_state& state, advert_steps& adverts,
                         lifecycle_steps& lifecycle)
    : platform_(platform),
      adverts_(adverts),
      lifecycle_(lifecycle),
      title_(platform, state),
      options_(platform, state),
      results_(platform, state) {}

// Pairs entries with screen_table by index, so both must keep the same order and the table must
// have no more than four rows.
void screen_flow::attach() {
    const std::array<void (screen_flow::*)(), 4> entries = {
        &screen_flow::splash_entry, &screen_flow::title_entry, &screen_flow::options_entry,
        &screen_flow::results_entry};
    for (std::size_t i = 0; i < screen_table.size(); ++i) {
        const auto entry = entries[i];
        // The stored callable holds this, so the flow must outlive the screens' use of it; entry
        // is copied because the local ends with each pass.
        platform_.screens.attach_screen(screen_table[i].number, screen_table[i].label,
                                        [this, entry] { (this->*entry)(); });
    }
}

void screen_flow::splash_entry() {
    platform_.screens.halt();
    start_splash_animation();
    adverts_.on_splash_entry();
    lifecycle_.register_on_splash();
    // Runs at each visit to the splash, with the same pair of this and name each time.
    platform_.keys.add_key_down_handler({this, "handleKeyDown"},
                                        [this](key_event& e) { handleKeyDown(e); });
}

// Nothing cancels it: its completion shows the title screen whichever screen is shown then.
void screen_flow::start_splash_animation() {
    platform_.animation.animate_width(platform_.controls.object_named(control::logo),
                                      {.target = 0,
                                       .seconds = splash_seconds,
                                       .delay_seconds = 0,
                                       .curve = easing_curve::ease_in_expo,
                                       .from_first_frame = true,
                                       .on_complete = [this] { splash_complete(); }});
}

void screen_flow::splash_complete() {
    platform_.screens.show(title_screen_number, run_mode::running_on);
}

void screen_flow::title_entry() {
    platform_.screens.halt();
    title_.enter();
}

void screen_flow::options_entry() {
    platform_.screens.halt();
    options_.enter();
}

void screen_flow::results_entry() {
    // The advert step comes before the halt and before results_.enter() makes a new draw.
    adverts_.on_results_entry();
    platform_.screens.halt();
    results_.enter();
}

// Back on the splash leaves the application; on other screens it does what Menu does. Other keys
// skip prevent_default().
void screen_flow::handleKeyDown(key_event& event) {
    switch (event.which()) {
        case key::back:
            event.prevent_default();
            if (platform_.screens.shown() == splash_screen_number)
                platform_.services.exit();
            else
                platform_.screens.show(intro, run_mode::halted);
            break;
        case key::menu:
            event.prevent_default();
            platform_.screens.show(intro, run_mode::halted);
            break;
        case key::other:
            break;
    }
}

}  // namespace wheelwright
