// SPDX-License-Identifier: MIT
#include "ads/interstitial_adverts.h"

#include <gtest/gtest.h>

#include "ads/ad_unit.h"
#include "ads/sim/sim_advertising_service.h"
#include "tests/app/app_on_sim.h"

namespace wheelwright::tests {
namespace {

using sim::advert_fill;
using sim::sim_advertising_service;

// Drives the whole application by presses and keys and counts what interstitial_adverts asks of an
// in-memory service. A request goes out at the splash, a showing of the results uses an advert if
// one is ready, and a close leads to the next request. Time moves only by sim.advance(), so a test
// decides whether a load has finished before the next showing.
constexpr auto load_time = 1500ms;

// The whole application on a simulated sim, with the real advert steps on a service in
// memory whose interstitials load 1.5 s after each request.
class Adverts : public ::testing::Test {
  protected:
    void start() { sim.screens().start(); }
    // The 7 s are the splash animation's length, after which the title screen and its bp are
    // there. A failed ASSERT here ends only this helper, not the test that called it.
    void to_options() {
        start();
        sim.advance(7s);
        ASSERT_TRUE(sim.press(control::bp));
    }
    void to_results() {
        to_options();
        ASSERT_TRUE(sim.press(control::boton_play));
    }
    // Leaves the results and enters them again, which makes one more showing without any time
    // passing.
    void back_to_results() {
        ASSERT_TRUE(sim.press(control::bmenu));
        ASSERT_TRUE(sim.press(control::boton_play));
    }
    int shown() { return sim.screens().shown(); }

    // The order of these members matters: sim is built from layout_, service from sim's clock,
    // adverts from service, and app from all of them, so app is also destroyed first.
    std::vector<sim::control_placement> layout_ = app_layout();
    sim::sim_platform sim{4, layout_, {0.5, 0.13, 0.77}};
    sim_advertising_service service{sim.clock(), load_time};
    interstitial_adverts adverts{service, std::string(ad_unit_id)};
    step_journal journal;
    recorded_lifecycle lifecycle{journal};
    wheel_app app{sim.as_platform(), adverts, lifecycle};
};

TEST_F(Adverts, TheSplashInitialisesAndRequestsWithTheBuildsUnitIdNotShowingOnLoad) {
    start();
    EXPECT_EQ(service.initialisations(), 1);
    EXPECT_EQ(service.requests(), 1);
    EXPECT_EQ(service.last_ad_unit_id(), ad_unit_id);
    EXPECT_FALSE(service.last_request_showed_when_loaded());
}

TEST_F(Adverts, ResultsBeforeTheFirstAdvertLoadsShowTicketsAndNoAdvert) {
    // Must come before to_results(), because the splash entry on the way already makes the
    // request.
    service.set_fill(advert_fill::never_loads);
    to_results();
    EXPECT_EQ(service.shows(), 0);
    EXPECT_EQ(shown(), results_screen_number);
    EXPECT_FALSE(sim.text(control::numticket).empty());
    EXPECT_FALSE(sim.text("l0").empty());
}

TEST_F(Adverts, AnAdvertThatLoadsLateIsShownAtTheNextShowingOfTheResults) {
    start();
    sim.advance(7s);
    ASSERT_TRUE(sim.press(control::bp));
    service.set_fill(advert_fill::loads);
    ASSERT_TRUE(sim.press(control::boton_play));  // loaded at 1.5 s, long before
    EXPECT_EQ(service.shows(), 1);
}

TEST_F(Adverts, TwoShowingsWithAnAdvertLoadedBeforeEachShowOneEach) {
    to_results();
    EXPECT_EQ(service.shows(), 1);
    ASSERT_TRUE(service.user_closes());
    // The close has sent a new request; without this wait the second showing would find nothing
    // ready and the count would stay at 1.
    sim.advance(load_time);
    back_to_results();
    EXPECT_EQ(service.shows(), 2);
}

TEST_F(Adverts, AShowingBeforeTheNextHasLoadedShowsNone) {
    to_results();
    ASSERT_TRUE(service.user_closes());
    back_to_results();  // the next one is still loading
    EXPECT_EQ(service.shows(), 1);
    EXPECT_EQ(service.shows_refused(), 0) << "show is asked only when the service says ready";
}

// Nine showings in all, one at first and two in each of four rounds, yet requests grow only by one
// a round, at the close. The single handler at the end shows that repeated showings do not
// register it again, which would double the requests.
TEST_F(Adverts, EachCloseLeadsToExactlyOneRequestHoweverManyShowings) {
    to_results();
    for (int round = 0; round < 4; ++round) {
        const int requests = service.requests();
        ASSERT_TRUE(service.user_closes());
        EXPECT_EQ(service.requests(), requests + 1);
        sim.advance(load_time);
        // This showing uses up the advert that has just loaded, so the one after it has none.
        back_to_results();
        back_to_results();  // a showing with nothing ready requests nothing
        EXPECT_EQ(service.requests(), requests + 1);
    }
    EXPECT_EQ(service.dismissal_handlers(), 1);
}

TEST_F(Adverts, PagingNeverShowsAnAdvert) {
    start();
    sim.advance(7s);
    ASSERT_TRUE(sim.press(control::bp));
    // Starting from 7 numbers, twenty presses give 27, a wheel with pages to turn.
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(sim.press(control::n_mas));  // 27 numbers
    ASSERT_TRUE(sim.press(control::boton_play));
    ASSERT_TRUE(service.user_closes());
    sim.advance(load_time);
    // An advert has to be ready here, or the unchanged count after paging would prove nothing.
    ASSERT_TRUE(service.interstitial_ready());
    ASSERT_TRUE(sim.press(control::bde));
    ASSERT_TRUE(sim.press(control::biz));
    EXPECT_EQ(service.shows(), 1);
    EXPECT_TRUE(service.interstitial_ready());
}

TEST_F(Adverts, ASecondSplashInitialisesAndRequestsAgainWhetherOrNotOneIsPending) {
    start();
    sim.advance(7s);
    ASSERT_TRUE(service.interstitial_ready());
    // The advert loaded at 1.5 s is still unused at 7 s, and the new splash entry requests another
    // all the same.
    sim.key_down(key::menu);  // the splash screen carries "intro"
    EXPECT_EQ(service.initialisations(), 2);
    EXPECT_EQ(service.requests(), 2);
}

TEST_F(Adverts, ARunThatNeverShowsResultsNeverRegistersTheDismissalHandler) {
    to_options();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(sim.press(control::n_mas));
    // Back from the options returns to the splash, and the next 7 s bring the title again, so the
    // results are never entered.
    sim.key_down(key::back);
    sim.advance(7s);
    EXPECT_FALSE(adverts.haslistenerads());
    EXPECT_EQ(service.dismissal_handlers(), 0);
    EXPECT_EQ(service.shows(), 0);
}

TEST_F(Adverts, AFailedLoadLeavesTheScreensWorkingAndRequestsNothingMore) {
    service.set_fill(advert_fill::fails);
    to_results();
    back_to_results();
    EXPECT_EQ(service.shows(), 0);
    // The one request is the splash's own: with no advert shown there is no close, and so nothing
    // that asks for another.
    EXPECT_EQ(service.requests(), 1);
    EXPECT_FALSE(sim.text("l0").empty());
}

TEST_F(Adverts, AStrayDismissalRequestsOnceAndShowsNothing) {
    to_results();
    ASSERT_TRUE(service.user_closes());
    const int requests = service.requests();
    // No advert is on show now and the request after the real close is still loading; the handler
    // does not tell the two dismissals apart.
    service.stray_dismissal();
    EXPECT_EQ(service.requests(), requests + 1);
    EXPECT_EQ(service.shows(), 1);
    EXPECT_EQ(shown(), results_screen_number);
}

}  // namespace
}  // namespace wheelwright::tests
