// SPDX-License-Identifier: MIT
#include <algorithm>
#include <iterator>
#include <sstream>

#include "engine/catalogue.h"
#include "screens/results_screen.h"
#include "tests/app/app_on_sim.h"

namespace wheelwright::tests {
namespace {

using Results = AppOnSim;

// A random source that always yields 0 draws 5, 2, 6, 7, 8, ... in three passes.
class ResultsWithZeros : public AppOnSim {
  protected:
    // Fixes the draw order, so that tests can expect exact ticket texts.
    ResultsWithZeros() : AppOnSim({0.0}) {}
};

TEST_F(ResultsWithZeros, TwoOfFiveOverNineFillsTwoLinesFromTheDraw) {
    to_options();
    select(0, 9);
    sim.press(control::boton_play);
    EXPECT_EQ(text(control::numticket), "Coupon no. 1/1");
    // The first five numbers drawn, 5, 2, 6, 7 and 8, are shown sorted. The wheel has two tickets,
    // so the other three lines are empty.
    EXPECT_EQ(page(), (std::vector<std::string>{"2  5  6  7  8", "2  5  6  9  10", "", "", ""}));
}

TEST_F(Results, PagingTakesNoRandomValuesAndEachShowingTakesOneHundredSeventyOne) {
    to_options();
    select(0, 21);
    sim.press(control::boton_play);
    // The baseline is taken after the first showing, which leaves the paging and the second
    // showing to be measured apart.
    const std::size_t after_first = sim.random().taken();
    sim.press(control::bde);
    sim.press(control::biz);
    EXPECT_EQ(sim.random().taken(), after_first);
    sim.press(control::bmenu);
    sim.press(control::boton_play);
    EXPECT_EQ(sim.random().taken(), after_first + 171);
}

TEST_F(Results, EachShowingDrawsAnewAndStartsOnPageOne) {
    to_options();
    select(0, 21);
    sim.press(control::boton_play);
    // Leaves page 1 first; otherwise a ticket index that was not reset would go unnoticed.
    sim.press(control::bde);
    // A copy, because the next showing replaces the order in the state.
    const draw_order first_draw = app.state().nos;
    sim.press(control::bmenu);
    sim.press(control::boton_play);
    EXPECT_EQ(app.state().ticket, 0);
    EXPECT_EQ(text(control::numticket), "Coupon no. 1/2");
    EXPECT_NE(app.state().nos, first_draw);
}

TEST_F(Results, EveryTicketLineHoldsFiveAscendingNumbersOfThePool) {
    to_options();
    select(2, 9);
    ASSERT_TRUE(find_wheel("4/5", 9));
    sim.press(control::boton_play);
    const auto& nos = app.state().nos;
    for (const std::string& line : page()) {
        if (line.empty()) continue;
        std::istringstream in(line);
        // Reads numbers between blanks, so the double spaces in a line do not matter.
        std::vector<int> numbers{std::istream_iterator<int>(in), std::istream_iterator<int>()};
        ASSERT_EQ(numbers.size(), 5u) << line;
        EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end())) << line;
        // The pool is the first nine entries of the draw order; the search stops there, so a
        // number drawn later counts as missing.
        for (int n : numbers)
            EXPECT_NE(std::find(nos.begin(), nos.begin() + 9, n), nos.begin() + 9) << line;
    }
}

// The options screen never offers a key without a wheel; were the results screen asked for one
// all the same, it must not go on showing the tickets of the wheel before.
TEST_F(Results, AKeyWithoutAWheelLeavesThePageEmptyNotStale) {
    to_results();
    // Makes sure there is old text on the screen that could go stale.
    ASSERT_FALSE(text("l0").empty());
    // A separate state, so the application's own stays untouched. It carries over the old map,
    // which entering has to empty.
    flow_state asked = {};
    asked.map = app.state().map;
    asked.sel.i_gar = 2;
    // One past the largest 4/5 pool, the nearest key without a wheel.
    asked.sel.num = pool_maximum_4_5 + 1;
    ASSERT_FALSE(find_wheel(asked.sel.label(), asked.sel.num));
    // Writes to the same simulated controls as the application's screen, so the old tickets are
    // what it has to clear.
    results_screen screen(sim.as_platform(), asked);
    screen.enter();
    EXPECT_TRUE(asked.map.empty());
    EXPECT_EQ(text(control::numticket), "");
    EXPECT_EQ(page(), std::vector<std::string>(5, ""));
}

}  // namespace
}  // namespace wheelwright::tests
