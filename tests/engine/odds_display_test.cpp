// SPDX-License-Identifier: MIT
#include "engine/odds_display.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(odds_display(chosen(0, 7)), (odds_lines{"All five drawn in your pool: 1 in 238,399",
                                                      "2 or more on one ticket: 1 in 19"}));
}

TEST(OddsDisplay, AWheelOverTheWholeGameIsOneInOne) {
    EXPECT_EQ(odds_display(chosen(1, 59)), (odds_lines{"All five drawn in your pool: 1 in 1",
                                                       "3 or more on one ticket: 1 in 1"}));
}

TEST(OddsDisplay, FourOfFiveBeyondItsLastWheelSaysWhy) {
    for (const int pool : {31, 45, 59})
        EXPECT_EQ(odds_display(chosen(2, pool)), (odds_lines{"4/5 wheels go up to 30 numbers", ""}))
            << pool;
    EXPECT_NE(odds_display(chosen(2, 30)).match, "");
}

TEST(GroupedDigits, SetsThousandsApart) {
    EXPECT_EQ(grouped_digits(0), "0");
    EXPECT_EQ(grouped_digits(999), "999");
    EXPECT_EQ(grouped_digits(1000), "1,000");
    EXPECT_EQ(grouped_digits(5006386), "5,006,386");
}

}  // namespace
}  // namespace wheelwright
