// SPDX-License-Identifier: MIT
// Turning the results' pages: through every page of a wheel, by holding and by swiping, and the
// page buttons' look at their bounds, on a simulated sim.
#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "engine/coupon.h"
#include "screens/hold_repeat.h"
#include "screens/results_screen.h"
#include "tests/screens/on_results.h"

namespace wheelwright::tests {
namespace {

using Paging = OnResults;

// Paging through a wheel: five tickets a page but the last, bde stops at the last page and biz
// at the first, a click only where the page changes, and paging never draws again.
struct paging_case {
    const char* name;
    // Index of the label: 0 is 2/5, 1 is 3/5.
    int i_gar;
    int num;
};

// Looked up by GoogleTest through the namespace of its argument; it makes a failing row print its
// name instead of its bytes.
void PrintTo(const paging_case& c, std::ostream* out) {
    *out << c.name;
}

// Works out tickets and pages from the catalogue with its own arithmetic rather than through the
// application's page_count, so a mistake there cannot hide itself.
class PagingThroughAWheel : public AppOnSim, public ::testing::WithParamInterface<paging_case> {};

TEST_P(PagingThroughAWheel, ShowsEveryPageOnceAndStopsAtBothEnds) {
    to_options();
    select(GetParam().i_gar, GetParam().num);
    // Looked up before the results open, with the label taken from the selection, so the expected
    // counts come from the catalogue and not from the screen.
    const auto wheel = find_wheel(app.state().sel.label(), GetParam().num);
    ASSERT_TRUE(wheel);
    sim.press(control::boton_play);
    // The wheel is a flat list with five entries a ticket, so ten entries are two tickets.
    const int tickets = static_cast<int>(wheel->size() / 5);
    // Rounds up: five tickets give one page, six give two.
    const int pages = (tickets + 4) / 5;
    // Kept for the comparison at the end, after paging to the last page and back.
    const std::vector<std::string> first = page();
    const auto header = [&](int p) {
        return "Coupon no. " + std::to_string(p) + "/" + std::to_string(pages);
    };
    // bde is pressed once on each page, the last included. That final press has to leave the page
    // and the click count as they were.
    for (int p = 1; p <= pages; ++p) {
        ASSERT_EQ(text(control::numticket), header(p));
        const std::vector<std::string> lines = page();
        // Tickets left for this page, at most five. With six tickets, page 1 fills five lines and
        // page 2 fills min(5, 6 - 5) = 1.
        const int filled = std::min(5, tickets - 5 * (p - 1));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(lines[static_cast<std::size_t>(i)].empty(), i >= filled)
                << "page " << p << ", line " << i;
        const int clicks_before = clicks();
        sim.press(control::bde);
        EXPECT_EQ(clicks(), clicks_before + (p < pages ? 1 : 0)) << "bde on page " << p;
    }
    EXPECT_EQ(text(control::numticket), header(pages)) << "no page past the last";
    // Starts on the last page, where the loop above stopped, and ends with one press of biz on
    // page 1, which must not click.
    for (int p = pages; p >= 1; --p) {
        const int clicks_before = clicks();
        sim.press(control::biz);
        EXPECT_EQ(clicks(), clicks_before + (p > 1 ? 1 : 0)) << "biz on page " << p;
    }
    EXPECT_EQ(text(control::numticket), header(1));
    // A new draw would put other numbers on the same tickets, so equal lines show that the draw
    // was kept.
    EXPECT_EQ(page(), first) << "paging never draws again";
}

// The sizes sit around the page limit: two tickets leave a page part empty, five fill one exactly,
// and six spill a single ticket onto a second page.
INSTANTIATE_TEST_SUITE_P(Wheels, PagingThroughAWheel,
                         ::testing::Values(paging_case{"two_tickets_two_of_five_9", 0, 9},
                                           paging_case{"five_tickets_three_of_five_11", 1, 11},
                                           paging_case{"six_tickets_two_of_five_21", 0, 21},
                                           paging_case{"pages_of_three_of_five_14", 1, 14}),
                         [](const auto& row) { return std::string(row.param.name); });

// "4/5" with 30 has over 400 pages: a press turns one, and holding on turns one more at each
// wait of the table, never clicking, until the release.
TEST_F(Paging, HoldingBdeTurnsPagesFasterAndFasterWithoutAClick) {
    results_of(2, 30);
    // Leaves room for all the turns below, so the bound cannot end the hold before the release
    // does.
    ASSERT_GT(last_page(), 400);
    const int clicks_before = clicks();
    ASSERT_TRUE(sim.press_down(control::bde));
    EXPECT_EQ(page_number(), 2);
    EXPECT_EQ(clicks(), clicks_before + 1);
    // The press itself has already turned to page 2; from here on, only elapsed waits add pages.
    int expected = 2;
    // Time stops 1 ms short of each wait and then completes it. With a wait of w, the page must be
    // unchanged at w - 1 ms and one further at w.
    for (const int ms : hold_repeat_waits_ms) {
        const std::chrono::milliseconds wait{ms};
        sim.advance(wait - 1ms);
        EXPECT_EQ(page_number(), expected) << "before a wait of " << wait.count() << " ms is over";
        sim.advance(1ms);
        EXPECT_EQ(page_number(), ++expected);
    }
    // After the last entry of the table the hold keeps to that wait, so ten times its length gives
    // ten pages.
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
    // Long enough for the growing speed to carry the hold through the whole wheel; the button is
    // still down when the page and the timer are checked.
    sim.advance(20s);
    EXPECT_EQ(page_number(), last_page());
    EXPECT_EQ(sim.timer().pending(), 0u) << "the repeats end at the bound, held or not";
    // The release comes after the repeats have ended by themselves and must not turn or start
    // anything.
    sim.release(control::bde);
    EXPECT_TRUE(sim.dimmed(control::bde));

    const int clicks_before = clicks();
    ASSERT_TRUE(sim.press_down(control::biz));
    // The same hold backwards: the first turn clicks, and the repeats down to page 1 are silent.
    sim.advance(20s);
    sim.release(control::biz);
    EXPECT_EQ(page_number(), 1);
    EXPECT_EQ(clicks(), clicks_before + 1);
    EXPECT_TRUE(sim.dimmed(control::biz));
}

TEST_F(Paging, AShortPressTurnsOnePageAsBefore) {
    results_of(1, 20);
    // Press and release in one call. The 5 s that follow would let a forgotten repeat turn some of
    // the seven pages.
    sim.press(control::bde);
    sim.advance(5s);
    EXPECT_EQ(page_number(), 2);
    EXPECT_EQ(sim.timer().pending(), 0u);
}

// Back while bde is held: the options come, and no page turns behind them.
TEST_F(Paging, AHoldEndsWhenTheResultsGiveWay) {
    results_of(2, 30);
    ASSERT_TRUE(sim.press_down(control::bde));
    // Back arrives with bde still down, so the timer has to be stopped by the change of screen and
    // not by a release.
    sim.key_down(key::back);
    ASSERT_NE(shown(), results_screen_number);
    // Read once the results are gone; a late repeat would move this index by one page of five.
    const int ticket = app.state().ticket;
    sim.advance(5s);
    EXPECT_EQ(app.state().ticket, ticket);
    EXPECT_EQ(sim.timer().pending(), 0u);
}

// On page 1 biz looks unavailable, on the last page bde; each still takes its press and does
// nothing, without a click.
TEST_F(Paging, APageButtonAtItsBoundLooksDimmedAndStillTakesThePress) {
    results_of(0, 21);  // two pages
    EXPECT_TRUE(sim.dimmed(control::biz));
    EXPECT_FALSE(sim.dimmed(control::bde));
    // Not const, because it is taken again on page 2 after the click of the page turn.
    int clicks_before = clicks();
    EXPECT_TRUE(sim.press(control::biz));
    EXPECT_EQ(page_number(), 1);
    EXPECT_EQ(clicks(), clicks_before);

    sim.press(control::bde);
    EXPECT_FALSE(sim.dimmed(control::biz));
    EXPECT_TRUE(sim.dimmed(control::bde));
    // Taken afresh, since the turn to page 2 has clicked.
    clicks_before = clicks();
    EXPECT_TRUE(sim.press(control::bde));
    EXPECT_EQ(page_number(), 2);
    EXPECT_EQ(clicks(), clicks_before);
}

TEST_F(Paging, AOnePageWheelDimsBoth) {
    // Five tickets, exactly one full page, so neither button has anywhere to go.
    results_of(1, 11);
    EXPECT_TRUE(sim.dimmed(control::biz));
    EXPECT_TRUE(sim.dimmed(control::bde));
}

struct swipe_case {
    const char* what;
    drag_event drag;
    int page_after;  // from page 2 of 3
    // Clicks the drag adds: one with a page turn, none without.
    int clicks;
};

class Swiping : public OnResults, public ::testing::WithParamInterface<swipe_case> {};

TEST_P(Swiping, TurnsOnePageOnlyForASidewaysDrag) {
    results_of(1, 16);  // 14 tickets: three pages
    ASSERT_EQ(last_page(), 3);
    // From the middle page a drag either way has somewhere to go. This press clicks too, so the
    // count is taken after it.
    sim.press(control::bde);
    const int clicks_before = clicks();
    // The swipe area accepts the drag in all the rows, also where no page turns.
    EXPECT_TRUE(sim.drag(control::ticket_swipe, GetParam().drag));
    EXPECT_EQ(page_number(), GetParam().page_after);
    EXPECT_EQ(clicks(), clicks_before + GetParam().clicks);
    EXPECT_EQ(text(control::numticket),
              "Coupon no. " + std::to_string(GetParam().page_after) + "/3");
}

// Leftwards is negative and leads forwards. 90 sideways turns a page and 30 does not; in the
// scroll row the downward 80 outweighs the sideways 60.
INSTANTIATE_TEST_SUITE_P(
    Drags, Swiping,
    ::testing::Values(swipe_case{"leftwards to the next page", {-120, 10}, 3, 1},
                      swipe_case{"rightwards to the previous page", {90, -20}, 1, 1},
                      swipe_case{"too short", {-30, 0}, 2, 0},
                      swipe_case{"mostly downwards, a scroll", {-60, 80}, 2, 0},
                      swipe_case{"a tap", {0, 0}, 2, 0}),
    [](const ::testing::TestParamInfo<swipe_case>& row) {
        std::string name = row.param.what;
        // Each character that is not a letter or digit becomes an underscore, so "a tap" gives
        // a_tap. isalnum needs the value as unsigned char, or a negative char would be undefined
        // behaviour.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST_F(Paging, ASwipePastTheBoundDoesNothing) {
    results_of(1, 11);
    const int clicks_before = clicks();
    // Long enough to turn a page elsewhere, so it is the single page that holds both drags back.
    sim.drag(control::ticket_swipe, {-120, 0});
    sim.drag(control::ticket_swipe, {120, 0});
    EXPECT_EQ(page_number(), 1);
    EXPECT_EQ(clicks(), clicks_before);
}

}  // namespace
}  // namespace wheelwright::tests
