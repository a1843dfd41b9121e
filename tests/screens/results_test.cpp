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
    ResultsWithZeros() : AppOnSim({0.0}) {}
};

TEST_F(ResultsWithZeros, TwoOfFiveOverNineFillsTwoLinesFromTheDraw) {
    to_options();
    select(0, 9);
    sim.press(control::boton_play);
    EXPECT_EQ(text(control::numticket), "Coupon no. 1/1");
    EXPECT_EQ(page(), (std::vector<std::string>{"2  5  6  7  8", "2  5  6  9  10", "", "", ""}));
}

// Paging through a wheel: five tickets a page but the last, bde stops at the last page and biz
// at the first, a click only where the page changes, and paging never draws again.
struct paging_case {
    const char* name;
    int i_gar;
    int num;
};

void PrintTo(const paging_case& c, std::ostream* out) {
    *out << c.name;
}

class Paging : public AppOnSim, public ::testing::WithParamInterface<paging_case> {};

TEST_P(Paging, ShowsEveryPageOnceAndStopsAtBothEnds) {
    to_options();
    select(GetParam().i_gar, GetParam().num);
    const auto wheel = find_wheel(app.state().sel.label(), GetParam().num);
    ASSERT_TRUE(wheel);
    sim.press(control::boton_play);
    const int tickets = static_cast<int>(wheel->size() / 5);
    const int pages = (tickets + 4) / 5;
    const std::vector<std::string> first = page();
    const auto header = [&](int p) {
        return "Coupon no. " + std::to_string(p) + "/" + std::to_string(pages);
    };
    for (int p = 1; p <= pages; ++p) {
        ASSERT_EQ(text(control::numticket), header(p));
        const std::vector<std::string> lines = page();
        const int filled = std::min(5, tickets - 5 * (p - 1));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(lines[static_cast<std::size_t>(i)].empty(), i >= filled)
                << "page " << p << ", line " << i;
        const int clicks_before = clicks();
        sim.press(control::bde);
        EXPECT_EQ(clicks(), clicks_before + (p < pages ? 1 : 0)) << "bde on page " << p;
    }
    EXPECT_EQ(text(control::numticket), header(pages)) << "no page past the last";
    for (int p = pages; p >= 1; --p) {
        const int clicks_before = clicks();
        sim.press(control::biz);
        EXPECT_EQ(clicks(), clicks_before + (p > 1 ? 1 : 0)) << "biz on page " << p;
    }
    EXPECT_EQ(text(control::numticket), header(1));
    EXPECT_EQ(page(), first) << "paging never draws again";
}

INSTANTIATE_TEST_SUITE_P(Wheels, Paging,
                         ::testing::Values(paging_case{"two_tickets_two_of_five_9", 0, 9},
                                           paging_case{"five_tickets_three_of_five_11", 1, 11},
                                           paging_case{"six_tickets_two_of_five_21", 0, 21},
                                           paging_case{"pages_of_three_of_five_14", 1, 14}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Results, PagingTakesNoRandomValuesAndEachShowingTakesOneHundredSeventyOne) {
    to_options();
    select(0, 21);
    sim.press(control::boton_play);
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
    sim.press(control::bde);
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
        std::vector<int> numbers{std::istream_iterator<int>(in), std::istream_iterator<int>()};
        ASSERT_EQ(numbers.size(), 5u) << line;
        EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end())) << line;
        for (int n : numbers)
            EXPECT_NE(std::find(nos.begin(), nos.begin() + 9, n), nos.begin() + 9) << line;
    }
}

// The options screen never offers a key without a wheel; were the results screen asked for one
// all the same, it must not go on showing the tickets of the wheel before.
TEST_F(Results, AKeyWithoutAWheelLeavesThePageEmptyNotStale) {
    to_results();
    ASSERT_FALSE(text("l0").empty());
    flow_state asked = {};
    asked.map = app.state().map;
    asked.sel.i_gar = 2;
    asked.sel.num = pool_maximum_4_5 + 1;
    ASSERT_FALSE(find_wheel(asked.sel.label(), asked.sel.num));
    results_screen screen(sim.as_platform(), asked);
    screen.enter();
    EXPECT_TRUE(asked.map.empty());
    EXPECT_EQ(text(control::numticket), "");
    EXPECT_EQ(page(), std::vector<std::string>(5, ""));
}

}  // namespace
}  // namespace wheelwright::tests
