// SPDX-License-Identifier: MIT
#include <algorithm>
#include <iterator>
#include <sstream>

#include "engine/catalogue.h"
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

TEST_F(Results, AWheelOfSixTicketsShowsOneTicketOnPageTwo) {
    to_options();
    select(0, 21);
    ASSERT_TRUE(find_wheel("2/5", 21));
    sim.press(control::boton_play);
    EXPECT_EQ(text(control::numticket), "Coupon no. 1/2");
    const std::vector<std::string> first = page();
    for (const auto& line : first)
        EXPECT_FALSE(line.empty());

    int clicks_before = clicks();
    sim.press(control::bde);
    EXPECT_EQ(clicks(), clicks_before + 1);
    EXPECT_EQ(text(control::numticket), "Coupon no. 2/2");
    EXPECT_FALSE(text("l0").empty());
    const std::vector<std::string> second = page();
    EXPECT_EQ(std::vector<std::string>(second.begin() + 1, second.end()),
              std::vector<std::string>(4, ""));

    clicks_before = clicks();
    sim.press(control::bde);
    EXPECT_EQ(clicks(), clicks_before) << "no page past the last";
    EXPECT_EQ(text(control::numticket), "Coupon no. 2/2");

    sim.press(control::biz);
    EXPECT_EQ(page(), first) << "paging never draws again";
}

TEST_F(Results, AWheelOfFiveTicketsFillsOnePageAndBdeDoesNothing) {
    to_options();
    select(1, 11);
    ASSERT_TRUE(find_wheel("3/5", 11));
    sim.press(control::boton_play);
    EXPECT_EQ(text(control::numticket), "Coupon no. 1/1");
    const std::vector<std::string> first = page();
    for (const auto& line : first)
        EXPECT_FALSE(line.empty());
    const int clicks_before = clicks();
    sim.press(control::bde);
    sim.press(control::biz);
    EXPECT_EQ(clicks(), clicks_before);
    EXPECT_EQ(page(), first);
}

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

}  // namespace
}  // namespace wheelwright::tests
