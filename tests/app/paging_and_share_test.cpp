// SPDX-License-Identifier: MIT
// Holding and swiping through the pages, the page buttons' look at their bounds, and the share
// control, on a simulated device.
#include <cctype>

#include "engine/catalogue.h"
#include "engine/coupon.h"
#include "engine/share_text.h"
#include "screens/hold_repeat.h"
#include "screens/results_screen.h"
#include "tests/app/app_on_sim.h"

namespace wheelwright::testing {
namespace {

// Walks the application to the results of a chosen wheel, then presses, holds, drags and shares
// there, reading the outcome from app.state(), the text fields and the count of clicks. The two
// helpers turn the state into page numbers: ticket is the zero-based index of the page's first
// ticket, so with five to a page, ticket 5 is page 2. Simulated time moves only when a test
// advances it, which lets the hold and the share note be checked to the millisecond.
class Paging : public AppOnSim {
  protected:
    // The results of a wheel of this label index and pool.
    void results_of(int i_gar, int num) {
        to_options();
        select(i_gar, num);
        ASSERT_TRUE(device.press(control::boton_play));
        ASSERT_EQ(shown(), results_screen_number);
    }
    int page_number() const { return app.state().ticket / tickets_per_page + 1; }
    int last_page() const { return page_count(app.state().map.size()); }
};

// "4/5" with 30 has 450 pages: a press turns one, and holding on turns one more at each wait of
// the table, never clicking, until the release.
TEST_F(Paging, HoldingBdeTurnsPagesFasterAndFasterWithoutAClick) {
    // Label index 2 stands for "4/5", 1 for "3/5" and 0 for "2/5".
    results_of(2, 30);
    ASSERT_EQ(last_page(), 450);
    const int clicks_before = clicks();
    ASSERT_TRUE(device.press_down(control::bde));
    EXPECT_EQ(page_number(), 2);
    EXPECT_EQ(clicks(), clicks_before + 1);
    int expected = 2;
    for (const auto wait : hold_repeat_waits) {
        // Stops one millisecond short of each wait to show that the page has not turned yet, then
        // steps over the edge. Both sides are needed, since a check after the wait alone would
        // also pass for a repeat that came too early.
        device.advance(wait - 1ms);
        EXPECT_EQ(page_number(), expected) << "before a wait of " << wait.count() << " ms is over";
        device.advance(1ms);
        EXPECT_EQ(page_number(), ++expected);
    }
    // Once the table is used up its last wait repeats, so ten times that wait turns ten pages.
    device.advance(hold_repeat_waits.back() * 10);
    expected += 10;
    EXPECT_EQ(page_number(), expected) << "the shortest wait stays";
    device.release(control::bde);
    device.advance(5s);
    EXPECT_EQ(page_number(), expected) << "nothing turns after the release";
    EXPECT_EQ(clicks(), clicks_before + 1);
    EXPECT_EQ(text(control::numticket), "Coupon no. " + std::to_string(expected) + "/450");
}

TEST_F(Paging, HoldingStopsAtTheLastPageAndTheFirst) {
    results_of(2, 30);
    ASSERT_TRUE(device.press_down(control::bde));
    // Twenty seconds are more than the 449 turns from page 1 to page 450 need, so the hold surely
    // meets the bound while the button is still down.
    device.advance(20s);
    EXPECT_EQ(page_number(), 450);
    EXPECT_EQ(device.timer().pending(), 0u) << "the repeats end at the bound, held or not";
    device.release(control::bde);
    EXPECT_TRUE(device.dimmed(control::bde));

    const int clicks_before = clicks();
    ASSERT_TRUE(device.press_down(control::biz));
    device.advance(20s);
    device.release(control::biz);
    EXPECT_EQ(page_number(), 1);
    // The press itself clicks once; the 448 repeats that follow it down to page 1 are silent.
    EXPECT_EQ(clicks(), clicks_before + 1);
    EXPECT_TRUE(device.dimmed(control::biz));
}

TEST_F(Paging, AShortPressTurnsOnePageAsBefore) {
    results_of(1, 20);
    device.press(control::bde);
    device.advance(5s);
    EXPECT_EQ(page_number(), 2);
    // No repeat may stay scheduled after the release, or it would turn a page later on.
    EXPECT_EQ(device.timer().pending(), 0u);
}

// Back while bde is held: the options come, and no page turns behind them.
TEST_F(Paging, AHoldEndsWhenTheResultsGiveWay) {
    results_of(2, 30);
    ASSERT_TRUE(device.press_down(control::bde));
    device.key_down(key::back);
    ASSERT_NE(shown(), results_screen_number);
    // Taken after the results have gone, so that a repeat still running would show as a change in
    // the next five seconds.
    const int ticket = app.state().ticket;
    device.advance(5s);
    EXPECT_EQ(app.state().ticket, ticket);
    EXPECT_EQ(device.timer().pending(), 0u);
}

// On page 1 biz looks unavailable, on the last page bde; each still takes its press and does
// nothing, without a click.
TEST_F(Paging, APageButtonAtItsBoundLooksDimmedAndStillTakesThePress) {
    results_of(0, 21);  // two pages
    EXPECT_TRUE(device.dimmed(control::biz));
    EXPECT_FALSE(device.dimmed(control::bde));
    // Counted anew for each bound, because the press on bde in between turns a page and clicks.
    int clicks_before = clicks();
    EXPECT_TRUE(device.press(control::biz));
    EXPECT_EQ(page_number(), 1);
    EXPECT_EQ(clicks(), clicks_before);

    device.press(control::bde);
    EXPECT_FALSE(device.dimmed(control::biz));
    EXPECT_TRUE(device.dimmed(control::bde));
    clicks_before = clicks();
    EXPECT_TRUE(device.press(control::bde));
    EXPECT_EQ(page_number(), 2);
    EXPECT_EQ(clicks(), clicks_before);
}

TEST_F(Paging, AOnePageWheelDimsBoth) {
    results_of(1, 11);
    EXPECT_TRUE(device.dimmed(control::biz));
    EXPECT_TRUE(device.dimmed(control::bde));
}

// One drag and what it should lead to. The first number of drag runs sideways, negative to the
// left, and the second downwards; clicks is the number added by the drag, 1 when a page turns and
// 0 otherwise.
struct swipe_case {
    const char* what;
    drag_event drag;
    int page_after;  // from page 2 of 3
    int clicks;
};

class Swiping : public Paging, public ::testing::WithParamInterface<swipe_case> {};

TEST_P(Swiping, TurnsOnePageOnlyForASidewaysDrag) {
    // Starting on the middle one of three pages leaves room on both sides, so a drag that changes
    // nothing was turned down for its shape and not for a bound.
    results_of(1, 16);  // 14 tickets: three pages
    ASSERT_EQ(last_page(), 3);
    device.press(control::bde);
    const int clicks_before = clicks();
    // The area takes the drag in every row, also in those where no page turns.
    EXPECT_TRUE(device.drag(control::ticket_swipe, GetParam().drag));
    EXPECT_EQ(page_number(), GetParam().page_after);
    EXPECT_EQ(clicks(), clicks_before + GetParam().clicks);
    EXPECT_EQ(text(control::numticket),
              "Coupon no. " + std::to_string(GetParam().page_after) + "/3");
}

INSTANTIATE_TEST_SUITE_P(
    Drags, Swiping,
    ::testing::Values(swipe_case{"leftwards to the next page", {-120, 10}, 3, 1},
                      swipe_case{"rightwards to the previous page", {90, -20}, 1, 1},
                      swipe_case{"too short", {-30, 0}, 2, 0},
                      swipe_case{"mostly downwards, a scroll", {-60, 80}, 2, 0},
                      swipe_case{"a tap", {0, 0}, 2, 0}),
    [](const ::testing::TestParamInfo<swipe_case>& row) {
        // GoogleTest allows only letters, digits and underscores in these names, so "too short"
        // becomes too_short. The names must also differ from row to row. The cast is needed
        // because std::isalnum is undefined for a negative char.
        std::string name = row.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST_F(Paging, ASwipePastTheBoundDoesNothing) {
    // The only page is both first and last, so one wheel tests both directions.
    results_of(1, 11);
    const int clicks_before = clicks();
    device.drag(control::ticket_swipe, {-120, 0});
    device.drag(control::ticket_swipe, {120, 0});
    EXPECT_EQ(page_number(), 1);
    EXPECT_EQ(clicks(), clicks_before);
}

using Sharing = Paging;

// The whole wheel, from any page, with a click; the desktop says so for a moment.
TEST_F(Sharing, HandsOverEveryTicketAndNotesTheCopyForAMoment) {
    results_of(1, 20);
    device.press(control::bde);
    const int clicks_before = clicks();
    ASSERT_TRUE(device.press(control::bshare));
    EXPECT_EQ(clicks(), clicks_before + 1);
    ASSERT_EQ(device.sharing().shared().size(), 1u);
    const auto& state = app.state();
    // The expected text is built from the live map and nos, so it holds for whatever numbers this
    // draw gave.
    EXPECT_EQ(device.sharing().shared()[0], share_text("3/5", 20, state.map, state.nos));
    EXPECT_EQ(text(control::share_status), "All 32 tickets are copied to the clipboard");
    EXPECT_EQ(page_number(), 2) << "sharing leaves the page alone";

    // The second press comes 10 ms before the first note would end. If the first timer still ran,
    // it would clear the note early in the next wait; as the press starts the time afresh, the
    // note stands until the final 10 ms.
    device.advance(share_note_time - 10ms);
    device.press(control::bshare);  // a second copy keeps the note its whole time
    device.advance(share_note_time - 10ms);
    EXPECT_EQ(text(control::share_status), "All 32 tickets are copied to the clipboard");
    device.advance(10ms);
    EXPECT_EQ(text(control::share_status), "");
}

TEST_F(Sharing, AShareSheetSpeaksForItself) {
    // With this outcome the tickets are still handed over and the click still sounds, but the
    // status field stays empty.
    device.sharing().act_as(share_outcome::share_sheet_opened);
    results_of(0, 9);
    const int clicks_before = clicks();
    device.press(control::bshare);
    EXPECT_EQ(clicks(), clicks_before + 1);
    EXPECT_EQ(device.sharing().shared().size(), 1u);
    EXPECT_EQ(text(control::share_status), "");
}

TEST_F(Sharing, TheNoteDoesNotOutstayTheResults) {
    results_of(0, 9);
    device.press(control::bshare);
    device.press(control::bmenu);
    // No time is advanced between the share and this return, so the empty field comes from leaving
    // and entering the results, not from the note running out.
    device.press(control::boton_play);
    EXPECT_EQ(text(control::share_status), "");
}

}  // namespace
}  // namespace wheelwright::testing
