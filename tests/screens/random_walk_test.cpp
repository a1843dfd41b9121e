// SPDX-License-Identifier: MIT
#include <random>

#include "engine/coupon.h"
#include "tests/app/app_on_sim.h"

namespace wheelwright::tests {
namespace {

// Thousands of presses, keys and waits in a random order, as a restless player would give
// them; after each, what the screens show must agree with the state behind them.
class RandomWalk : public AppOnSim {
  protected:
    // Holds on any screen and after any event. The ASSERT macros return from this function alone,
    // so the caller has to check for a fatal failure to stop the walk.
    void check_invariants() {
        const selection& sel = app.state().sel;
        ASSERT_GE(sel.i_gar, 0);
        ASSERT_LE(sel.i_gar, 2);
        ASSERT_GE(sel.num, 7);
        ASSERT_LE(sel.num, 59);
        ASSERT_GE(shown(), splash_screen_number);
        ASSERT_LE(shown(), results_screen_number);
        // At most one and not exactly one, because early in the walk some screens have not been
        // shown and their buttons may have no handler yet.
        for (const control_row& row : control_table) {
            if (row.role == control_role::button) {
                ASSERT_LE(sim.controls().button_at(row.name).handler_count(), 1u) << row.name;
            }
        }
        if (shown() == options_screen_number) {
            // The expected display is worked out anew from the selection, so a text left over from
            // an earlier one fails.
            const options_display expected = check_numbers(sel, app.state().counts);
            ASSERT_EQ(text(control::tickets), expected.tickets);
            ASSERT_EQ(sim.visible(control::boton_play), expected.play_visible);
            ASSERT_EQ(text(control::numeros), std::to_string(sel.num));
            ASSERT_EQ(text(control::garantia), sel.label());
        }
        if (shown() == results_screen_number && !app.state().map.empty()) {
            ASSERT_EQ(text(control::numticket),
                      coupon_header(app.state().ticket, app.state().map.size()));
            // The index points at the first ticket of a page, so it moves in steps of five.
            ASSERT_EQ(app.state().ticket % 5, 0);
        }
    }
};

TEST_F(RandomWalk, TheScreensAlwaysShowTheStateBehindThem) {
    const std::array<std::string_view, 9> buttons = {
        control::bp,    control::boton_play, control::g_menos, control::g_mas, control::n_menos,
        control::n_mas, control::bde,        control::biz,     control::bmenu};
    // The fixed seed repeats the same walk on each run, so a reported event number can be reached
    // again.
    std::mt19937 random(20261223);
    std::array<int, 5> visits{};
    start();
    for (int event = 0; event < 20000; ++event) {
        // Counts the screen before the event, with the screen number as index.
        ++visits[static_cast<std::size_t>(shown())];
        const auto pick = random() % 100;
        // Of 100 values, 80 press a button, 4 are Menu, 2 are Back and 14 wait; Back drawn on the
        // splash becomes a wait.
        if (pick < 80) {
            // The result is ignored, as the button may belong to another screen.
            sim.press(buttons[random() % buttons.size()]);
        } else if (pick < 84) {
            sim.key_down(key::menu);
        } else if (pick < 86 && shown() != splash_screen_number) {  // Back there would end the walk
            sim.key_down(key::back);
        } else {
            // Up to 7999 ms, so a single wait can outlast the 7 s splash.
            sim.advance(std::chrono::milliseconds(random() % 8000));
        }
        ASSERT_NO_FATAL_FAILURE(check_invariants()) << "after event " << event;
    }
    EXPECT_FALSE(sim.exited());
    for (int screen = splash_screen_number; screen <= results_screen_number; ++screen)
        EXPECT_GT(visits[static_cast<std::size_t>(screen)], 500)
            << "the walk hardly saw screen " << screen;
}

}  // namespace
}  // namespace wheelwright::tests
