// SPDX-License-Identifier: MIT
#include "tests/lifecycle/lifecycle_on_sim.h"

namespace wheelwright::tests {
namespace {

using namespace std::chrono_literals;
using IdleExit = LifecycleOnSim;

// Follows the countdown that a deactivation starts and an activation cancels: over 900 seconds it
// shrinks the exit bar from full width to 0, then ends the app. The tests send these events
// through the simulated platform, let its clock run or freeze the app, and compare the bar, the
// running countdowns, the keep-awake requests and the sound stops. The expected width falls
// evenly, so two thirds are left after 300 s and 1/900 after 899 s. The last tests cover when the
// application's handlers are registered and what keeps them out.
double width_after(std::chrono::seconds away) {
    return lifecycle::exit_bar_full_width *
           (1.0 - static_cast<double>(away.count()) / lifecycle::idle_exit_seconds);
}

// A time in the background, spent with the event loop running or frozen by the device; the
// clock counts it either way.
struct away_case {
    const char* name;
    std::chrono::seconds away;
    bool frozen;
};

class TheCountdown : public LifecycleOnSim, public ::testing::WithParamInterface<away_case> {
  protected:
    // Both branches move the clock by the same time and the tests expect the same outcome, so a
    // countdown that counted the frames it ran instead of the time passed would fail the frozen
    // rows.
    void stay_away() {
        if (GetParam().frozen)
            sim.freeze_for(GetParam().away);
        else
            sim.advance(GetParam().away);
    }
};

TEST_P(TheCountdown, LetsTheAppStayBelowNineHundredSecondsWithTheBarWhereTheTimeLeavesIt) {
    to_title();
    sim.deactivate();
    stay_away();
    sim.activate();
    EXPECT_FALSE(sim.exited());
    EXPECT_EQ(countdowns(), 0u);
    EXPECT_NEAR(bar(), width_after(GetParam().away), 1e-6);
    // This is longer than a whole countdown, so one that was merely hidden or left running by the
    // activation would end the app here.
    sim.advance(1000s);
    EXPECT_FALSE(sim.exited());
    EXPECT_NEAR(bar(), width_after(GetParam().away), 1e-6) << "the bar stays while in front";
    // The next departure starts from the full width, not from what the last one left.
    sim.deactivate();
    EXPECT_EQ(bar(), lifecycle::exit_bar_full_width);
}

INSTANTIATE_TEST_SUITE_P(Returns, TheCountdown,
                         ::testing::Values(away_case{"back_after_300_s", 300s, false},
                                           away_case{"back_after_899_s", 899s, false},
                                           away_case{"back_after_300_s_frozen", 300s, true},
                                           away_case{"back_after_899_s_frozen", 899s, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// Deriving reuses stay_away() and the row type, but GoogleTest runs only the tests declared under
// this class's own name, with the rows given for it.
class TheCountdownRunOut : public TheCountdown {};

TEST_P(TheCountdownRunOut, EndsTheAppBeforeTheActivationThatComesLate) {
    to_title();
    // Taken before leaving, so that the comparison at the end isolates the late activation.
    const int requests_before = keep_awake_requests();
    sim.deactivate();
    stay_away();
    // After a freeze the countdown is already overdue when this event arrives, and the exit has to
    // win over it.
    sim.activate();
    EXPECT_TRUE(sim.exited());
    EXPECT_EQ(bar(), 0.0);
    EXPECT_EQ(keep_awake_requests(), requests_before) << "the activation was never delivered";
}

// An hour is four times the countdown, where the even fall would give a negative width; the bar
// must still end at exactly 0.
INSTANTIATE_TEST_SUITE_P(Returns, TheCountdownRunOut,
                         ::testing::Values(away_case{"at_900_s", 900s, false},
                                           away_case{"at_900_s_frozen", 900s, true},
                                           away_case{"after_an_hour_frozen", 3600s, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(IdleExit, EndsTheAppAtNineHundredSecondsAndNotBefore) {
    to_title();
    sim.deactivate();
    // Ten milliseconds short of the 900 seconds.
    sim.advance(899990ms);
    EXPECT_FALSE(sim.exited());
    sim.advance(10ms);
    EXPECT_TRUE(sim.exited());
    EXPECT_EQ(bar(), 0.0);
}

TEST_F(IdleExit, ASecondDeactivationStartsAFullCountdownAgain) {
    to_title();
    sim.deactivate();
    sim.advance(600s);
    sim.deactivate();
    EXPECT_EQ(bar(), lifecycle::exit_bar_full_width);
    // The new countdown replaces the old one on the bar. Had both run on, the first would end the
    // app 300 s into the next wait.
    EXPECT_EQ(countdowns(), 1u);
    sim.advance(600s);
    EXPECT_FALSE(sim.exited()) << "the first countdown no longer counts";
    EXPECT_NEAR(bar(), width_after(600s), 1e-6);
    sim.advance(300s);
    EXPECT_TRUE(sim.exited());
}

TEST_F(IdleExit, AnActivationWithNoCountdownOnlyKeepsTheDeviceAwake) {
    start();
    // Nothing has been deactivated yet, so the bar still has the width from the layout, and an
    // activation must not touch it.
    const double layout_width = bar();
    sim.activate();
    EXPECT_EQ(keep_awake_requests(), 1);
    EXPECT_EQ(bar(), layout_width);
    sim.deactivate();
    sim.advance(300s);
    sim.activate();
    // The second activation in a row finds no countdown to cancel: it asks to keep the device
    // awake once more and leaves the bar at two thirds.
    sim.activate();
    EXPECT_EQ(keep_awake_requests(), 3) << "asked again at every activation";
    EXPECT_NEAR(bar(), width_after(300s), 1e-6);
    EXPECT_EQ(countdowns(), 0u);
}

TEST_F(IdleExit, TheClickSoundStopsOnLeavingTheFrontAndDoesNotResume) {
    to_title();
    ASSERT_TRUE(sim.press(control::bp));
    ASSERT_EQ(sim.sound().sounding(), 1);
    sim.deactivate();
    EXPECT_EQ(sim.sound().sounding(), 0);
    EXPECT_EQ(sim.sound().stops(), 1);
    sim.advance(10s);
    sim.activate();
    EXPECT_EQ(sim.sound().sounding(), 0);
    // Still the single play from the press, so the sound was not started afresh either.
    EXPECT_EQ(sim.sound().plays(cling), 1);
}

TEST_F(IdleExit, ASecondSplashRegistersNothingAndEachHandlerStillRunsOnce) {
    to_title();
    sim.key_down(key::back);
    ASSERT_EQ(shown(), splash_screen_number);
    // Gives the second splash the same time as the first. Had its entry registered the handlers
    // again, the counts below would be 2.
    sim.advance(7s);
    sim.activate();
    EXPECT_EQ(keep_awake_requests(), 1);
    sim.deactivate();
    EXPECT_EQ(sim.sound().stops(), 1);
    EXPECT_EQ(countdowns(), 1u);
}

TEST_F(IdleExit, NothingIsRegisteredBeforeTheSplashEntryRuns) {
    // start() is left out on purpose, so these events find no handler of the application.
    sim.activate();
    sim.deactivate();
    EXPECT_EQ(keep_awake_requests(), 0);
    EXPECT_EQ(sim.sound().stops(), 0);
}

// A handler that someone else registers first keeps the application's own of that kind out,
// and only that kind.
struct foreign_case {
    const char* name;
    app_event_kind kind;
    bool by_the_advert_step;  // registered during the splash entry, just before the test
};

// Turns the advert step of the splash into a hook, which lets a test run its own callback in the
// middle of the splash entry.
class AdvertsThatRegister final : public advert_steps {
  public:
    explicit AdvertsThatRegister(std::function<void()> on_splash) : on_splash_(on_splash) {}
    void on_splash_entry() override { on_splash_(); }
    void on_results_entry() override {}

  private:
    std::function<void()> on_splash_;
};

class AForeignHandler : public ::testing::TestWithParam<foreign_case> {
  protected:
    void register_foreign() {
        sim.services().add_handler(GetParam().kind, {&foreign_runs, "foreign"},
                                   [this](app_event&) { ++foreign_runs; }, holding::strong, {});
    }

    // Members are built in the order declared: the layout must exist before the simulated platform
    // that is given it, and the adverts and the lifecycle before the app that takes them.
    int foreign_runs = 0;
    std::vector<sim::control_placement> layout_ = app_layout();
    sim::sim_platform sim{4, layout_};
    AdvertsThatRegister adverts{[this] {
        if (GetParam().by_the_advert_step) register_foreign();
    }};
    app_lifecycle lifecycle{sim.as_platform()};
    wheel_app app{sim.as_platform(), adverts, lifecycle};
};

TEST_P(AForeignHandler, RegisteredFirstKeepsOursOfItsKindOut) {
    // The other rows register from the advert step instead, once start() has brought up the
    // splash.
    if (!GetParam().by_the_advert_step) register_foreign();
    sim.screens().start();
    sim.advance(7s);
    sim.activate();
    sim.deactivate();
    // One event of each kind was sent, so the foreign handler runs once in every row. If it took
    // activation, no keep-awake request is made, but our deactivation handler still stops the
    // sound and leaves a countdown running. If it took deactivation, the request is made and
    // neither of those happens.
    const bool activation_taken = GetParam().kind == app_event_kind::activate;
    EXPECT_EQ(foreign_runs, 1);
    EXPECT_EQ(sim.services().keep_awake_requests(), activation_taken ? 0 : 1);
    EXPECT_EQ(sim.sound().stops(), activation_taken ? 1 : 0);
    const auto& bar = sim.controls().object(control::barra_para_salir);
    EXPECT_EQ(sim.animation().running_on(bar), activation_taken ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AForeignHandler,
    ::testing::Values(
        foreign_case{"activation_before_the_start", app_event_kind::activate, false},
        foreign_case{"deactivation_before_the_start", app_event_kind::deactivate, false},
        foreign_case{"activation_by_the_advert_step", app_event_kind::activate, true},
        foreign_case{"deactivation_by_the_advert_step", app_event_kind::deactivate, true}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace wheelwright::tests
