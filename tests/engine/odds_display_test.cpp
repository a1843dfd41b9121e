// SPDX-License-Identifier: MIT
#include "engine/odds_display.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace wheelwright {
namespace {

selection chosen(int i_gar, int num) {
    selection s;
    s.i_gar = i_gar;
    s.num = num;
    return s;
}

TEST(OddsDisplay, ShowsBothChancesAsOneInAWholeNumber) {
    // C(59,5) / C(7,5) = 238 399.3; the one ticket of 2/5 with 7 matches 262 621 draws: 19.06.
    const odds_lines lines = odds_display(chosen(0, 7));
    EXPECT_EQ(lines.in_pool, "All five drawn in your pool: 1 in 238,399");
    EXPECT_EQ(lines.match, "2 or more on one ticket: 1 in 19");
}

// The one ticket of 2/5 with 7 (worked by hand in wheel_odds_test.cpp): of the 21 draws in the
// pool all meet it in three or more, 11 in four or more, 1 in five.
TEST(OddsDisplay, TellsEachPrizeAboveTheGuaranteeForADrawInThePool) {
    const odds_lines lines = odds_display(chosen(0, 7));
    EXPECT_EQ(lines.prize_heading, "If all five drawn are in your pool:");
    EXPECT_EQ(lines.prizes, (std::array<std::string, 3>{"3 or more on one ticket: 1 in 1",
                                                        "4 or more on one ticket: 1 in 1.9",
                                                        "All 5 on one ticket: 1 in 21"}));
}

// The guaranteed count is certain for a draw in the pool: 3/5 tells 4 and 5, 4/5 only 5.
TEST(OddsDisplay, LeavesOutTheGuaranteedCountAndThoseUnderIt) {
    const auto first_words = [](const odds_lines& lines) {
        std::vector<std::string> words;
        for (const auto& row : lines.prizes)
            words.push_back(row.substr(0, row.find(' ')));
        return words;
    };
    EXPECT_EQ(first_words(odds_display(chosen(1, 20))), (std::vector<std::string>{"4", "All", ""}));
    EXPECT_EQ(first_words(odds_display(chosen(2, 20))), (std::vector<std::string>{"All", "", ""}));
}

TEST(OddsDisplay, AWheelOverTheWholeGameIsOneInOne) {
    const odds_lines lines = odds_display(chosen(1, 59));
    EXPECT_EQ(lines.in_pool, "All five drawn in your pool: 1 in 1");
    EXPECT_EQ(lines.match, "3 or more on one ticket: 1 in 1");
}

TEST(OddsDisplay, FourOfFiveBeyondItsLastWheelSaysWhy) {
    for (const int pool : {31, 45, 59})
        EXPECT_EQ(odds_display(chosen(2, pool)),
                  (odds_lines{"4/5 wheels go up to 30 numbers", "", "", {}}))
            << pool;
    EXPECT_NE(odds_display(chosen(2, 30)).match, "");
}

struct one_in_case {
    std::uint64_t favourable;
    std::uint64_t total;
    const char* text;
};

// Whole from 10 on, halves rounded up; below, one decimal, and more where one would read as
// certain; never "1 in 1" short of certain.
TEST(OneInText, RoundsAsFewPlacesAsKeepTheChanceHonest) {
    for (const auto& c :
         {one_in_case{1, 5'006'386, "1 in 5,006,386"}, one_in_case{2, 21, "1 in 11"},
          one_in_case{1, 10, "1 in 10"}, one_in_case{4, 39, "1 in 9.8"},
          one_in_case{2, 39, "1 in 20"}, one_in_case{20, 39, "1 in 2.0"},
          one_in_case{21, 21, "1 in 1"}, one_in_case{100, 104, "1 in 1.04"},
          one_in_case{999, 1000, "1 in 1.001"}, one_in_case{0, 10, ""}})
        EXPECT_EQ(one_in_text(c.favourable, c.total), c.text) << c.favourable << "/" << c.total;
}

TEST(GroupedDigits, SetsThousandsApart) {
    EXPECT_EQ(grouped_digits(0), "0");
    EXPECT_EQ(grouped_digits(999), "999");
    EXPECT_EQ(grouped_digits(1000), "1,000");
    EXPECT_EQ(grouped_digits(5006386), "5,006,386");
}

}  // namespace
}  // namespace wheelwright
