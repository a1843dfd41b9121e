// SPDX-License-Identifier: MIT
#include "platform/sim/sim_platform.h"

#include <gtest/gtest.h>

#include <array>

namespace wheelwright::sim {
namespace {

using namespace std::chrono_literals;

// Tests the simulated platform on a layout small enough to work out by hand: how animations,
// presses, screen changes and exit behave. Each placement gives a name, a kind, a screen and a
// width; screen 0 puts the bar on both screens. Animations move only as the clock is advanced, so
// the expected widths follow from the seconds stepped. The last two tests use the manual clock
// alone.
const std::array<control_placement, 3> layout{{
    {"bar", control_kind::object, 0, 700},
    {"go", control_kind::button, 2, 0},
    {"logo", control_kind::object, 1, 200},
}};

class SimPlatform : public ::testing::Test {
  protected:
    SimPlatform() {
        // Both entries halt, so start stays on screen 1. Without that it would run on to screen 2,
        // where the button go is, and the test of a press on a screen not shown would fail.
        for (int n = 1; n <= 2; ++n)
            sim.screens().attach_screen(n, "", [this] { sim.screens().halt(); });
    }
    sim_platform sim{2, layout};
    displayed_object& bar() { return sim.controls().object("bar"); }
};

TEST_F(SimPlatform, ALinearAnimationIsExactOnTheWayAndAtItsEnd) {
    bool completed = false;
    sim.animation().animate_width(bar(), {.target = 0,
                                          .seconds = 900,
                                          .delay_seconds = 0,
                                          .curve = easing_curve::linear,
                                          .on_complete = [&] { completed = true; }});
    sim.advance(300s);
    // After 300 of 900 s a third is gone: 700 * 600 / 900 is about 466.67. At 899 s the animation
    // is still unfinished, and the last second completes it at exactly 0.
    EXPECT_NEAR(bar().width(), 700.0 * 600 / 900, 1e-9);
    sim.advance(599s);
    EXPECT_FALSE(completed);
    sim.advance(1s);
    EXPECT_TRUE(completed);
    EXPECT_EQ(bar().width(), 0.0);
}

TEST_F(SimPlatform, ADelayedAnimationStartsFromTheWidthAtTheEndOfItsDelay) {
    sim.animation().animate_width(bar(), {.target = 100,
                                          .seconds = 10,
                                          .delay_seconds = 5,
                                          .curve = easing_curve::linear,
                                          .on_complete = {}});
    sim.advance(2s);
    EXPECT_EQ(bar().width(), 700.0);
    // Set during the delay, so the animation starts from 300, not 700. At 10 s it is 5 s into its
    // 10, halfway from 300 to 100, which is 200.
    bar().set_width(300);
    sim.advance(8s);
    EXPECT_NEAR(bar().width(), 300 - 200 * 0.5, 1e-9);
}

TEST_F(SimPlatform, CancelledAnimationsStopWhereTheyStandAndNeverComplete) {
    int completions = 0;
    // Two animations run on the one object, so a cancel that stopped only the first would let the
    // other complete and count.
    for (int i = 0; i < 2; ++i) {
        sim.animation().animate_width(bar(), {.target = 0,
                                              .seconds = 900,
                                              .delay_seconds = 0,
                                              .curve = easing_curve::linear,
                                              .on_complete = [&] { ++completions; }});
    }
    sim.advance(450s);
    sim.animation().cancel_all(bar());
    sim.advance(900s);
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(bar().width(), 350.0, 1e-9);
}

TEST_F(SimPlatform, AButtonTakesPressesOnlyWhenMarkedVisibleAndOnTheScreenShown) {
    sim.screens().start();
    sim_button& go = sim.controls().button_at("go");
    int presses = 0;
    go.add_press_handler([&](const press_event&) { ++presses; });
    EXPECT_FALSE(sim.press("go")) << "not marked to act as a button";
    go.act_as_button();
    EXPECT_FALSE(sim.press("go")) << "its screen is not shown";
    sim.screens().show(2, run_mode::halted);
    go.set_visible(false);
    EXPECT_FALSE(sim.press("go")) << "hidden";
    go.set_visible(true);
    EXPECT_TRUE(sim.press("go"));
    EXPECT_EQ(presses, 1);
}

TEST_F(SimPlatform, AScreenShownAnewComesUpAsItsLayoutPlacedIt) {
    sim.screens().start();
    sim.controls().object("logo").set_width(10);
    bar().set_width(10);
    sim.screens().show(2, run_mode::halted);
    sim.screens().show(1, run_mode::halted);
    // The logo lies on screen 1 alone, so leaving and returning restores its 200.
    EXPECT_EQ(sim.width("logo"), 200.0);
    EXPECT_EQ(sim.width("bar"), 10.0) << "the bar is on every screen and stays as it is";
}

TEST_F(SimPlatform, NothingIsDeliveredOnceTheApplicationHasExited) {
    int completions = 0;
    sim.animation().animate_width(bar(), {.target = 0,
                                          .seconds = 1,
                                          .delay_seconds = 0,
                                          .curve = easing_curve::linear,
                                          .on_complete = [&] { ++completions; }});
    int keys = 0;
    sim.keys().add_key_down_handler({this, "k"}, [&](key_event&) { ++keys; }, holding::strong, {});
    sim.services().exit();
    // The animation is due after 1 s, so this step would have completed it but for the exit.
    sim.advance(2s);
    sim.key_down(key::back);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(keys, 0);
}

TEST(ManualClock, CallbacksDueAtOneMomentRunInTheOrderTheyWereScheduled) {
    manual_clock clock;
    std::vector<int> order;
    // Due time decides first, then the order of scheduling for the two at 10 ms. advance(20ms)
    // includes what is due exactly at 20 ms and leaves the callback at 30 ms waiting.
    clock.schedule_at(20ms, [&] { order.push_back(3); });
    clock.schedule_at(10ms, [&] { order.push_back(1); });
    clock.schedule_at(10ms, [&] { order.push_back(2); });
    clock.schedule_at(30ms, [&] { order.push_back(4); });
    clock.advance(20ms);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(clock.now(), 20ms);
}

TEST(ManualClock, AJumpRunsNothingUntilCaughtUpAndTimeNeverRunsBack) {
    manual_clock clock;
    std::vector<milliseconds> seen;
    clock.on_time_change([&](milliseconds now) { seen.push_back(now); });
    int ran = 0;
    clock.schedule_at(100ms, [&] { ++ran; });
    clock.jump(500ms);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(seen.empty());
    clock.catch_up();
    // The jump only moves the clock. catch_up then runs the callback due at 100 ms and reports the
    // time once, as 500 ms.
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(seen, (std::vector<milliseconds>{500ms}));
    clock.schedule_at(200ms, [&] { ++ran; });
    clock.advance(10ms);
    EXPECT_EQ(ran, 2) << "a time already past runs at once";
    EXPECT_EQ(clock.now(), 510ms);
    EXPECT_EQ(seen.back(), 510ms);
}

}  // namespace
}  // namespace wheelwright::sim
