// SPDX-License-Identifier: MIT
// Holding and swiping through the pages, the page buttons' look at their bounds, and the share
// control, on a simulated sim.
#include <cctype>

#include "engine/catalogue.h"
#include "engine/coupon.h"
#include "engine/share_text.h"
#include "screens/hold_repeat.h"
#include "screens/results_screen.h"
#include "tests/app/app_on_sim.h"

namespace wheelwright::tests {
namespace {

// Opens the results of a chosen wheel on the simulated application and turns its pages by press,
// hold and swipe, then shares the wheel. The fixture goes through the options as a player would
// and derives page numbers from the ticket index in the state, so tests can compare them with the
// header text. Time moves only when a test advances it, which lets the hold waits and the life of
// the share note be checked to the millisecond. Swiping builds on the same fixture, and Sharing is
// another name for it.
class Paging : public AppOnSim {
  protected:
    // The results of a wheel of this label index and pool.
    void results_of(int i_gar, int num) {
        // The order matters: boton_play is on the options screen and is hidden where the selection
        // has no wheel, so a pair such as 4/5 with 31 would fail at the press.
        to_options();
        select(i_gar, num);
        ASSERT_TRUE(sim.press(control::boton_play));
        ASSERT_EQ(shown(), results_screen_number);
    }
    // The state keeps the index of the first ticket on the page. With five tickets a page, ticket
    // 0 is page 1 and ticket 10 is page 3.
    int page_number() const { return app.state().ticket / tickets_per_page + 1; }
    int last_page() const { return page_count(app.state().map.size()); }
};

// "4/5" with 30 has over 400 pages: a press turns one, and holding on turns one more at each
// wait of the table, never clicking, until the release.
TEST_F(Paging, HoldingBdeTurnsPagesFasterAndFasterWithoutAClick) {
    results_of(2, 30);
    // Guards the test itself: with fewer pages the hold could run into the last page and stop
    // before the waits are used up.
    ASSERT_GT(last_page(), 400);
    const int clicks_before = clicks();
    ASSERT_TRUE(sim.press_down(control::bde));
    EXPECT_EQ(page_number(), 2);
    EXPECT_EQ(clicks(), clicks_before + 1);
    int expected = 2;
    // Each wait is checked from both sides, 1 ms before its end and at its end, so a repeat that
    // comes early fails as well as one that comes late.
    for (const int ms : hold_repeat_waits_ms) {
        const std::chrono::milliseconds wait{ms};
        sim.advance(wait - 1ms);
        EXPECT_EQ(page_number(), expected) << "before a wait of " << wait.count() << " ms is over";
        sim.advance(1ms);
        EXPECT_EQ(page_number(), ++expected);
    }
    // Ten of the shortest waits pass in a single advance, so each repeat has to start the next one
    // while the time is still moving.
    sim.advance(std::chrono::milliseconds{hold_repeat_waits_ms.back()} * 10);
    expected += 10;
    EXPECT_EQ(page_number(), expected) << "the shortest wait stays";
    sim.release(control::bde);
    sim.advance(5s);
    EXPECT_EQ(page_number(), expected) << "nothing turns after the release";
    EXPECT_EQ(clicks(), clicks_before + 1);
    EXPECT_EQ(text(control::numticket),
              "Coupon no. " + std::to_string(expected) + "/" + std::to_string(last_page()));
}

TEST_F(Paging, HoldingStopsAtTheLastPageAndTheFirst) {
    results_of(2, 30);
    ASSERT_TRUE(sim.press_down(control::bde));
    // 20 s is enough for the hold to run through the more than 400 pages, since the repeats grow
    // faster.
    sim.advance(20s);
    EXPECT_EQ(page_number(), last_page());
    EXPECT_EQ(sim.timer().pending(), 0u) << "the repeats end at the bound, held or not";
    sim.release(control::bde);
    EXPECT_TRUE(sim.dimmed(control::bde));

    // The way back starts on the last page, so biz has a page to turn at once; that first turn
    // gives the single click and the repeats add none.
    const int clicks_before = clicks();
    ASSERT_TRUE(sim.press_down(control::biz));
    sim.advance(20s);
    sim.release(control::biz);
    EXPECT_EQ(page_number(), 1);
    EXPECT_EQ(clicks(), clicks_before + 1);
    EXPECT_TRUE(sim.dimmed(control::biz));
}

TEST_F(Paging, AShortPressTurnsOnePageAsBefore) {
    // 32 tickets make seven pages, so a repeat left running after the release would have room to
    // turn more.
    results_of(1, 20);
    sim.press(control::bde);
    sim.advance(5s);
    EXPECT_EQ(page_number(), 2);
    EXPECT_EQ(sim.timer().pending(), 0u);
}

// Back while bde is held: the options come, and no page turns behind them.
TEST_F(Paging, AHoldEndsWhenTheResultsGiveWay) {
    results_of(2, 30);
    ASSERT_TRUE(sim.press_down(control::bde));
    // The button is still down here, so leaving the screen has to stop the repeat; no release does
    // it.
    sim.key_down(key::back);
    ASSERT_NE(shown(), results_screen_number);
    const int ticket = app.state().ticket;
    // The wait stays below the 7 s of the splash, so the reset on the title screen does not come
    // in between.
    sim.advance(5s);
    EXPECT_EQ(app.state().ticket, ticket);
    EXPECT_EQ(sim.timer().pending(), 0u);
}

// On page 1 biz looks unavailable, on the last page bde; each still takes its press and does
// nothing, without a click.
TEST_F(Paging, APageButtonAtItsBoundLooksDimmedAndStillTakesThePress) {
    // Six tickets: five on page 1 and one on page 2.
    results_of(0, 21);  // two pages
    EXPECT_TRUE(sim.dimmed(control::biz));
    EXPECT_FALSE(sim.dimmed(control::bde));
    int clicks_before = clicks();
    // The press returns true although nothing turns: a dimmed button differs from a hidden one,
    // which takes no press.
    EXPECT_TRUE(sim.press(control::biz));
    EXPECT_EQ(page_number(), 1);
    EXPECT_EQ(clicks(), clicks_before);

    sim.press(control::bde);
    EXPECT_FALSE(sim.dimmed(control::biz));
    EXPECT_TRUE(sim.dimmed(control::bde));
    clicks_before = clicks();
    EXPECT_TRUE(sim.press(control::bde));
    EXPECT_EQ(page_number(), 2);
    EXPECT_EQ(clicks(), clicks_before);
}

TEST_F(Paging, AOnePageWheelDimsBoth) {
    // Five tickets fill exactly one page, so the first page is also the last and both bounds hold
    // at once.
    results_of(1, 11);
    EXPECT_TRUE(sim.dimmed(control::biz));
    EXPECT_TRUE(sim.dimmed(control::bde));
}

struct swipe_case {
    // Free text; the name generator below turns it into a valid test name.
    const char* what;
    drag_event drag;
    int page_after;  // from page 2 of 3
    int clicks;
};

class Swiping : public Paging, public ::testing::WithParamInterface<swipe_case> {};

TEST_P(Swiping, TurnsOnePageOnlyForASidewaysDrag) {
    results_of(1, 16);  // 14 tickets: three pages
    ASSERT_EQ(last_page(), 3);
    // Moves to page 2, which leaves a page on either side, so a drag that does nothing cannot be
    // mistaken for one stopped at a bound.
    sim.press(control::bde);
    const int clicks_before = clicks();
    EXPECT_TRUE(sim.drag(control::ticket_swipe, GetParam().drag));
    EXPECT_EQ(page_number(), GetParam().page_after);
    EXPECT_EQ(clicks(), clicks_before + GetParam().clicks);
    EXPECT_EQ(text(control::numticket),
              "Coupon no. " + std::to_string(GetParam().page_after) + "/3");
}

// A negative first number is a drag to the left. The scroll travels 60 sideways but 80 down, so
// the larger downward part decides against a turn.
INSTANTIATE_TEST_SUITE_P(
    Drags, Swiping,
    ::testing::Values(swipe_case{"leftwards to the next page", {-120, 10}, 3, 1},
                      swipe_case{"rightwards to the previous page", {90, -20}, 1, 1},
                      swipe_case{"too short", {-30, 0}, 2, 0},
                      swipe_case{"mostly downwards, a scroll", {-60, 80}, 2, 0},
                      swipe_case{"a tap", {0, 0}, 2, 0}),
    [](const ::testing::TestParamInfo<swipe_case>& row) {
        std::string name = row.param.what;
        // Test names take no blanks or commas, so "too short" becomes too_short. The cast is
        // needed because isalnum is undefined for negative char values.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST_F(Paging, ASwipePastTheBoundDoesNothing) {
    results_of(1, 11);
    const int clicks_before = clicks();
    sim.drag(control::ticket_swipe, {-120, 0});
    sim.drag(control::ticket_swipe, {120, 0});
    EXPECT_EQ(page_number(), 1);
    EXPECT_EQ(clicks(), clicks_before);
}

using Sharing = Paging;

// The whole wheel, from any page, with a click; the desktop says so for a moment.
TEST_F(Sharing, HandsOverEveryTicketAndNotesTheCopyForAMoment) {
    results_of(1, 20);
    // Sharing starts from page 2, so a text made from the shown page alone, or from page 1, would
    // not match.
    sim.press(control::bde);
    const int clicks_before = clicks();
    ASSERT_TRUE(sim.press(control::bshare));
    EXPECT_EQ(clicks(), clicks_before + 1);
    // Has to be fatal, since the next check reads entry 0.
    ASSERT_EQ(sim.sharing().shared().size(), 1u);
    const auto& state = app.state();
    EXPECT_EQ(sim.sharing().shared()[0], share_text("3/5", 20, state.map, state.nos));
    EXPECT_EQ(text(control::share_status), "All 32 tickets are copied to the clipboard");
    EXPECT_EQ(page_number(), 2) << "sharing leaves the page alone";

    // With T for share_note_time, the second copy comes at T - 10 ms. At 2T - 20 ms the first
    // copy's time is long over, yet the note must still stand; it goes at 2T - 10 ms, a full T
    // after the second copy.
    sim.advance(share_note_time - 10ms);
    sim.press(control::bshare);  // a second copy keeps the note its whole time
    sim.advance(share_note_time - 10ms);
    EXPECT_EQ(text(control::share_status), "All 32 tickets are copied to the clipboard");
    sim.advance(10ms);
    EXPECT_EQ(text(control::share_status), "");
}

TEST_F(Sharing, AShareSheetSpeaksForItself) {
    // Set before the press, so that the share reports an opened sheet instead of a copy; the click
    // and the handed-over text stay the same, but no note is written.
    sim.sharing().act_as(share_outcome::share_sheet_opened);
    results_of(0, 9);
    const int clicks_before = clicks();
    sim.press(control::bshare);
    EXPECT_EQ(clicks(), clicks_before + 1);
    EXPECT_EQ(sim.sharing().shared().size(), 1u);
    EXPECT_EQ(text(control::share_status), "");
}

TEST_F(Sharing, TheNoteDoesNotOutstayTheResults) {
    results_of(0, 9);
    // No time is advanced in this test, so the note cannot run out; leaving or entering the
    // results has to clear it.
    sim.press(control::bshare);
    sim.press(control::bmenu);
    sim.press(control::boton_play);
    EXPECT_EQ(text(control::share_status), "");
}

}  // namespace
}  // namespace wheelwright::tests
