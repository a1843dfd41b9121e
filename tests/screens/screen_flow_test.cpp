// SPDX-License-Identifier: MIT
#include "tests/app/app_on_sim.h"

namespace wheelwright::tests {
namespace {

using ScreenFlow = AppOnSim;

// Walks the application between splash, title, options and results and checks what each change of
// screen does to the logo, the key handling, the click sound and the selection. The splash runs
// for 7 s and gives way to the title; Back on it ends the run, while Back or Menu on a later
// screen starts it again. The journal records the advert and lifecycle steps in call order, so
// tests can tell what ran, how often and before what.
TEST_F(ScreenFlow, TheSplashGivesWayToTheTitleAtSevenSecondsAndNotBefore) {
    start();
    sim.advance(6990ms);
    EXPECT_EQ(shown(), splash_screen_number);
    sim.advance(10ms);
    EXPECT_EQ(shown(), title_screen_number);
    EXPECT_EQ(sim.width(control::logo), 0.0);
}

// A moment of the 7 s animation and the share of the full logo width left at it.
struct logo_moment {
    std::chrono::milliseconds after;
    double share_left;
};

// For the elapsed part t of the 7 s, the logo loses 2^(10(t - 1)) of its width. At 3500 ms t is
// 0.5, the loss is 2^-5 and 0.96875 is left; at 6300 ms t is 0.9 and half is left.
class SplashLogo : public AppOnSim, public ::testing::WithParamInterface<logo_moment> {};

TEST_P(SplashLogo, ShrinksAlongTheExponentialEaseIn) {
    start();
    sim.advance(GetParam().after);
    EXPECT_NEAR(sim.width(control::logo), logo_layout_width * GetParam().share_left, 1e-9);
}

// At 0 ms the formula alone would already take 2^-10 away; the row expects the full width there.
INSTANTIATE_TEST_SUITE_P(Moments, SplashLogo,
                         ::testing::Values(logo_moment{0ms, 1.0}, logo_moment{3500ms, 0.96875},
                                           logo_moment{5600ms, 0.75}, logo_moment{6300ms, 0.5}),
                         [](const auto& row) {
                             // Built from the time, so two rows with the same moment would clash.
                             return "after_" + std::to_string(row.param.after.count()) + "_ms";
                         });

TEST_F(ScreenFlow, BackOnTheSplashEndsTheRunAtOnceAndTheTitleNeverComes) {
    start();
    sim.advance(3s);
    const key_event back = sim.key_down(key::back);
    EXPECT_TRUE(back.default_prevented());
    EXPECT_TRUE(sim.exited());
    // Passes the 7 s mark by far, so an animation still running would have brought the title.
    sim.advance(10s);
    EXPECT_EQ(shown(), splash_screen_number);
    // The click sound is made on entering the title, so none made means the title was not entered.
    EXPECT_EQ(sim.sound().instances_created(), 0);
}

TEST_F(ScreenFlow, MenuOnTheSplashLeavesTheAnimationToFinish) {
    start();
    sim.advance(2s);
    EXPECT_TRUE(sim.key_down(key::menu).default_prevented());
    EXPECT_EQ(shown(), splash_screen_number);
    // 2 s and 5 s make up the 7 s. Had Menu restarted the animation, the title would come only at
    // 9 s.
    sim.advance(5s);
    EXPECT_EQ(shown(), title_screen_number);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"adverts.splash", "lifecycle.splash"}))
        << "the splash entry ran once";
    EXPECT_EQ(sim.sound().instances_created(), 1) << "the title entry ran once";
}

// Back and Menu from each screen after the splash: the splash comes again with a full logo
// and a new animation, and then the title.
struct key_case {
    const char* name;
    // Number of the screen on which the key is pressed.
    int from;
    key which;
};

class BackAndMenu : public AppOnSim, public ::testing::WithParamInterface<key_case> {
  protected:
    // Leaves a selection other than the default where the walk passes the options screen.
    void walk_to(int screen) {
        // Relies on the screen numbers rising along the way from title to options to results, so
        // each comparison adds one more step.
        to_title();
        if (screen >= options_screen_number) {
            sim.press(control::bp);
            select(1, 12);
        }
        if (screen >= results_screen_number) sim.press(control::boton_play);
        ASSERT_EQ(shown(), screen);
    }
};

TEST_P(BackAndMenu, LeadToTheSplashAndThenTheTitleWithTheDefaultSelection) {
    walk_to(GetParam().from);
    const key_event event = sim.key_down(GetParam().which);
    EXPECT_TRUE(event.default_prevented());
    EXPECT_FALSE(sim.exited());
    EXPECT_EQ(shown(), splash_screen_number);
    // Exactly full width straight after the key, before time moves on.
    EXPECT_EQ(sim.width(control::logo), logo_layout_width);
    // Half of the animation. An old one that ran on would be at another point, so the width shows
    // that it began anew.
    sim.advance(3500ms);
    EXPECT_NEAR(sim.width(control::logo), logo_layout_width * 0.96875, 1e-9);
    sim.advance(3500ms);
    EXPECT_EQ(shown(), title_screen_number);
    // walk_to may have left 3/5 with 12 behind; the options must show the default again.
    sim.press(control::bp);
    EXPECT_EQ(text(control::numeros), "7");
    EXPECT_EQ(text(control::garantia), "2/5");
}

// Three screens with two keys. The splash is left out because Back and Menu do other things there.
INSTANTIATE_TEST_SUITE_P(
    Screens, BackAndMenu,
    ::testing::Values(key_case{"back_on_title", title_screen_number, key::back},
                      key_case{"back_on_options", options_screen_number, key::back},
                      key_case{"back_on_results", results_screen_number, key::back},
                      key_case{"menu_on_title", title_screen_number, key::menu},
                      key_case{"menu_on_options", options_screen_number, key::menu},
                      key_case{"menu_on_results", results_screen_number, key::menu}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ScreenFlow, OtherKeysKeepTheirDefaultActionAndChangeNothing) {
    to_options();
    const key_event event = sim.key_down(key::other);
    // The keys the application handles have their default action prevented; this one must pass
    // through.
    EXPECT_FALSE(event.default_prevented());
    EXPECT_EQ(shown(), options_screen_number);
}

TEST_F(ScreenFlow, ASecondSplashLeavesOneKeyHandler) {
    to_title();
    // The second splash is where a further key handler could be added; the 7 s bring the title
    // back for the next key.
    sim.key_down(key::back);
    sim.advance(7s);
    ASSERT_EQ(shown(), title_screen_number);
    // A doubled handler would show the splash and then, on the splash, end the run.
    sim.key_down(key::back);
    EXPECT_EQ(shown(), splash_screen_number);
    EXPECT_FALSE(sim.exited());
}

TEST_F(ScreenFlow, TheSplashEntryStartsTheLogoBeforeTheAdvertAndLifecycleSteps) {
    start();
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"adverts.splash", "lifecycle.splash"}));
    // The count was noted during the advert step, so 1 means the logo was already moving by then.
    EXPECT_EQ(adverts.logo_animations_at_splash, 1);
}

TEST_F(ScreenFlow, EverySplashShowingCallsTheAdvertAndLifecycleStepsAgain) {
    to_title();
    sim.key_down(key::menu);
    // The first pair belongs to the start, the second to the splash that Menu brings back.
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"adverts.splash", "lifecycle.splash",
                                                       "adverts.splash", "lifecycle.splash"}));
}

TEST_F(ScreenFlow, TheResultsEntryRunsTheAdvertStepBeforeTheDraw) {
    to_options();
    // Taken before boton_play, so that an advert step running after the draw would have noted 171
    // more.
    const std::size_t taken_before = sim.random().taken();
    sim.press(control::boton_play);
    EXPECT_EQ(journal.calls.back(), "adverts.results");
    EXPECT_EQ(adverts.random_taken_at_results, taken_before);
    EXPECT_EQ(sim.random().taken(), taken_before + 171);
}

TEST_F(ScreenFlow, TheFirstPressOfBpClicks) {
    to_title();
    // The sound exists before the first press, made when the title was entered, so that press can
    // already click.
    EXPECT_EQ(sim.sound().instances_created(), 1);
    sim.press(control::bp);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(shown(), options_screen_number);
}

TEST_F(ScreenFlow, EachTitleShowingMakesANewClickSound) {
    to_title();
    sim.key_down(key::menu);
    sim.advance(7s);
    // One from the first title and one from the title after the second splash.
    EXPECT_EQ(sim.sound().instances_created(), 2);
}

TEST_F(ScreenFlow, BmenuReturnsToTheOptionsWithTheSelectionAndCountUnchanged) {
    to_options();
    select(1, 11);
    // Kept as text to compare after the return, so the test does not depend on the table's value
    // for 3/5 with 11.
    const std::string count = text(control::tickets);
    sim.press(control::boton_play);
    ASSERT_EQ(shown(), results_screen_number);
    const int clicks_before = clicks();
    sim.press(control::bmenu);
    EXPECT_EQ(clicks(), clicks_before + 1);
    EXPECT_EQ(shown(), options_screen_number);
    EXPECT_EQ(text(control::garantia), "3/5");
    EXPECT_EQ(text(control::numeros), "11");
    EXPECT_EQ(text(control::tickets), count);
}

TEST_F(ScreenFlow, NmasAfterARoundTripRaisesThePoolByOneWithOneClick) {
    to_results();
    sim.press(control::bmenu);
    const int clicks_before = clicks();
    // The options have been entered twice by now. With a second handler on n_mas the pool would go
    // from 7 to 9 with two clicks.
    sim.press(control::n_mas);
    EXPECT_EQ(app.state().sel.num, 8);
    EXPECT_EQ(text(control::numeros), "8");
    EXPECT_EQ(clicks(), clicks_before + 1);
}

TEST_F(ScreenFlow, EveryButtonKeepsOneHandlerHoweverOftenItsScreenIsShown) {
    // Each round enters the results twice and goes back through the splash, so handlers added on
    // entry would pile up.
    for (int round = 0; round < 3; ++round) {
        to_results();
        sim.press(control::bmenu);
        sim.press(control::boton_play);
        sim.key_down(key::back);
    }
    // Exactly one, since by now the screens from splash to results have been shown.
    for (const control_row& row : control_table) {
        if (row.role == control_role::button) {
            EXPECT_EQ(sim.controls().button_at(row.name).handler_count(), 1u) << row.name;
        }
    }
}

}  // namespace
}  // namespace wheelwright::tests
