// SPDX-License-Identifier: MIT
// The exit bar's explanation, once per screen per run, on the simulated platform's timers.
#include "lifecycle/exit_bar_explanation.h"

#include <gtest/gtest.h>

#include "platform/sim/manual_clock.h"
#include "platform/sim/sim_timers.h"

namespace wheelwright {
namespace {

using namespace std::chrono_literals;

class ExitBarExplanation : public ::testing::Test {
  protected:
    // The bar on display with the app in front: the explanation is due on `screen` if it has
    // not been given there yet.
    void shown_on(int screen) {
        rule.set_screen(screen);
        rule.set_view(true, true);
    }

    sim::manual_clock clock;
    sim::sim_timers timers{clock};
    int changes = 0;
    exit_bar_explanation rule{timers, [this] { ++changes; }};
};

TEST_F(ExitBarExplanation, ShowsForItsTimeTheFirstTimeTheBarIsOnDisplayOnAScreen) {
    rule.set_view(false, true);
    EXPECT_FALSE(rule.explaining()) << "nothing to explain before the bar is on display";
    shown_on(1);
    EXPECT_TRUE(rule.explaining());
    EXPECT_EQ(changes, 1);
    clock.advance(exit_bar_explanation_time - 1ms);
    EXPECT_TRUE(rule.explaining());
    clock.advance(1ms);
    EXPECT_FALSE(rule.explaining());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(timers.pending(), 0u);
}

TEST_F(ExitBarExplanation, ComesOncePerScreenPerRun) {
    shown_on(1);
    clock.advance(exit_bar_explanation_time);
    rule.set_view(false, false);
    rule.set_view(true, true);
    EXPECT_FALSE(rule.explaining()) << "screen 1 again, after the bar went away and came back";

    shown_on(2);
    EXPECT_TRUE(rule.explaining()) << "another screen has its own";
    clock.advance(exit_bar_explanation_time);
    shown_on(1);
    EXPECT_FALSE(rule.explaining());
    shown_on(2);
    EXPECT_FALSE(rule.explaining());
}

// A screen left while its line shows has had it; the screen come to gets its own, whole.
TEST_F(ExitBarExplanation, LeavingTheScreenCountsAsExplainedThere) {
    shown_on(1);
    clock.advance(2s);
    rule.set_screen(2);
    EXPECT_TRUE(rule.explaining());
    clock.advance(exit_bar_explanation_time - 1ms);
    EXPECT_TRUE(rule.explaining()) << "screen 2's time starts when it is shown there";
    clock.advance(1ms);
    EXPECT_FALSE(rule.explaining());
    rule.set_screen(1);
    EXPECT_FALSE(rule.explaining());
    EXPECT_EQ(timers.pending(), 0u);
}

// Off display or out of front before its time is over, the line is put off, not given: it
// comes again whole the next time it is due on that screen.
TEST_F(ExitBarExplanation, PutOffWhenTheBarOrTheAppGoesBeforeItsTime) {
    struct interruption {
        const char* what;
        bool bar_on_display;
        bool app_in_front;
    };
    for (const auto& cut : {interruption{"the app leaves the front", true, false},
                            interruption{"the bar goes off display", false, true}}) {
        SCOPED_TRACE(cut.what);
        sim::manual_clock own_clock;
        sim::sim_timers own_timers{own_clock};
        exit_bar_explanation own{own_timers, {}};
        own.set_screen(3);
        own.set_view(true, true);
        own_clock.advance(5s);
        own.set_view(cut.bar_on_display, cut.app_in_front);
        EXPECT_FALSE(own.explaining());
        EXPECT_EQ(own_timers.pending(), 0u);
        own_clock.advance(60s);
        own.set_view(true, true);
        EXPECT_TRUE(own.explaining());
        own_clock.advance(exit_bar_explanation_time - 1ms);
        EXPECT_TRUE(own.explaining()) << "the whole time again";
        own_clock.advance(1ms);
        EXPECT_FALSE(own.explaining());
    }
}

TEST_F(ExitBarExplanation, NotDueWhileTheAppIsInTheBackground) {
    rule.set_screen(1);
    rule.set_view(true, false);
    EXPECT_FALSE(rule.explaining());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(timers.pending(), 0u);
}

}  // namespace
}  // namespace wheelwright
