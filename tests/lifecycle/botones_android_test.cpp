// SPDX-License-Identifier: MIT
#include "tests/lifecycle/lifecycle_on_sim.h"

namespace wheelwright::tests {
namespace {

using namespace std::chrono_literals;
using Clip = LifecycleOnSim;

// Places clips on the simulated platform, lets its clock carry them to the arming frame, and then
// sends keys and activation events to see whether the application exits. Before that frame a clip
// has no effect on the application. On reaching it the clip stops and arms, and the architecture
// reported at that moment decides which later events end the app, so a test must set the
// architecture before the clock gets there.
TEST_F(Clip, OneThatNeverReachesFrame81ChangesNothing) {
    to_title();
    const auto placed = place_clip();
    // 2660 ms at 30 frames a second is 79.8 frames, so 79 advances have been made and the clip
    // stands on frame 80.
    sim.advance(clip_arming_time - 10ms);
    EXPECT_EQ(placed->clip().current_frame(), lifecycle::arming_frame - 1);
    sim.services().set_architecture("ARM");
    sim.deactivate();
    sim.activate();
    EXPECT_FALSE(sim.exited());
    sim.key_down(key::back);
    EXPECT_FALSE(sim.exited()) << "Back on the title only shows the splash";
    EXPECT_EQ(shown(), splash_screen_number);
}

TEST_F(Clip, StopsOnFrame81AndStaysThere) {
    to_title();
    const auto placed = place_clip();
    sim.advance(clip_arming_time);
    EXPECT_EQ(placed->clip().current_frame(), lifecycle::arming_frame);
    EXPECT_FALSE(placed->clip().playing());
    // Another 1800 ticks fall due in this minute, and each still calls advance(), so the clip
    // holds its frame only because it is stopped.
    sim.advance(60s);
    EXPECT_EQ(placed->clip().current_frame(), lifecycle::arming_frame);
}

// An armed clip on each architecture report, and what each event then does. The app's own
// handlers always run first.
struct armed_case {
    const char* name;
    const char* architecture;
    enum { back_on_options, menu_on_options, deactivation, activation } event;
    // Whether the app has exited as soon as the event is handled. A deactivation that does not end
    // it at once still starts the ordinary countdown.
    bool ends_at_once;
};

class AnArmedClip : public LifecycleOnSim, public ::testing::WithParamInterface<armed_case> {};

TEST_P(AnArmedClip, EndsTheAppOnTheEventsOfItsArchitecture) {
    // This has to come before the clip arms, since a later change has no effect on it.
    sim.services().set_architecture(GetParam().architecture);
    to_title();
    auto placed = place_clip();
    sim.advance(clip_arming_time);
    ASSERT_TRUE(sim.press(control::bp));
    placed->remove();  // what the platform holds must keep it armed

    switch (GetParam().event) {
        case armed_case::back_on_options: {
            const key_event back = sim.key_down(key::back);
            EXPECT_TRUE(back.default_prevented());
            EXPECT_EQ(shown(), splash_screen_number) << "handleKeyDown ran first";
            break;
        }
        case armed_case::menu_on_options:
            sim.key_down(key::menu);
            EXPECT_EQ(shown(), splash_screen_number);
            break;
        case armed_case::deactivation:
            sim.deactivate();
            EXPECT_EQ(sim.sound().stops(), 1) << "handleDeactivate ran first";
            EXPECT_EQ(bar(), lifecycle::exit_bar_full_width);
            break;
        case armed_case::activation:
            sim.activate();
            EXPECT_EQ(keep_awake_requests(), 1) << "handleActivate ran first";
            break;
    }
    EXPECT_EQ(sim.exited(), GetParam().ends_at_once);
    // The ARM row for Menu has not exited, but its armed clip would end the app at the
    // deactivation below, so the countdown could not be observed there.
    if (sim.exited() || std::string_view(GetParam().architecture) == "ARM") return;
    // Elsewhere the application goes on as without the clip, and its countdown still works.
    sim.deactivate();
    // In the deactivation row the app has now been deactivated twice running, and the second time
    // starts the full 900 seconds again: 899 are not enough, one more is.
    sim.advance(899s);
    EXPECT_FALSE(sim.exited());
    sim.advance(1s);
    EXPECT_TRUE(sim.exited());
}

// Back ends the app on both architectures and Menu on neither; activation and deactivation do so
// only where the report is exactly "ARM".
INSTANTIATE_TEST_SUITE_P(
    Architectures, AnArmedClip,
    ::testing::Values(armed_case{"arm_back", "ARM", armed_case::back_on_options, true},
                      armed_case{"arm_menu", "ARM", armed_case::menu_on_options, false},
                      armed_case{"arm_deactivation", "ARM", armed_case::deactivation, true},
                      armed_case{"arm_activation", "ARM", armed_case::activation, true},
                      armed_case{"x86_64_back", "x86_64", armed_case::back_on_options, true},
                      armed_case{"x86_64_menu", "x86_64", armed_case::menu_on_options, false},
                      armed_case{"x86_64_deactivation", "x86_64", armed_case::deactivation, false},
                      armed_case{"x86_64_activation", "x86_64", armed_case::activation, false},
                      armed_case{"lower_case_arm64_is_not_the_arm_report", "arm64",
                                 armed_case::activation, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Clip, ArmsOnceEvenWhenTwoAreArmed) {
    to_title();
    const auto first = place_clip();
    const auto second = place_clip();
    // Both clips were placed at the same clock time, so this one advance arms them both.
    sim.advance(clip_arming_time);
    ASSERT_FALSE(first->clip().playing());
    ASSERT_FALSE(second->clip().playing());
    sim.services().set_architecture("ARM");
    sim.activate();
    EXPECT_FALSE(sim.exited()) << "the architecture is read when the clip arms, not later";
    // Back ends the app whatever the architecture, which proves that the clips were armed and that
    // the activation above was let through for its architecture alone.
    sim.key_down(key::back);
    EXPECT_TRUE(sim.exited());
}

}  // namespace
}  // namespace wheelwright::tests
