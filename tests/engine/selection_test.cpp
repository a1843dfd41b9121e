// SPDX-License-Identifier: MIT
#include "engine/selection.h"

#include <gtest/gtest.h>

#include "engine/catalogue.h"

namespace wheelwright {
namespace {

// Pins the starting state that the later tests build on: they take a fresh selection, set i_gar
// and num by hand, and then ask check_numbers for the display or call one of the step functions.
// i_gar counts from 0 in the order of gar, and num is the size of the pool, from 7 to 59.
TEST(Selection, DefaultsToTwoOfFiveWithSeven) {
    const selection s;
    EXPECT_EQ(s.gar, (std::vector<std::string>{"2/5", "3/5", "4/5"}));
    EXPECT_EQ(s.label(), "2/5");
    EXPECT_EQ(s.num, 7);
}

TEST(SplitAtBlanks, KeepsEmptyPiecesBetweenDoubleBlanks) {
    // Every blank separates, so two in a row enclose an empty piece instead of counting as one
    // gap.
    EXPECT_EQ(split_at_blanks("a  b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(split_at_blanks("2/5"), (std::vector<std::string>{"2/5"}));
}

struct display_case {
    const char* name;
    int i_gar;
    int num;
    bool play_visible;
};

class CheckNumbers : public testing::TestWithParam<display_case> {};

TEST_P(CheckNumbers, ShowsTheCountWhereAWheelExists) {
    const auto& c = GetParam();
    selection s;
    s.i_gar = c.i_gar;
    s.num = c.num;
    const auto shown = check_numbers(s, catalogue_counts());
    EXPECT_EQ(shown.play_visible, c.play_visible);
    // The return is needed before the table lookup below: the 4/5 table ends at pool 30, and pool
    // 59 would ask for entry 52.
    if (!c.play_visible) {
        EXPECT_EQ(shown.tickets, "");
        return;
    }
    // The tables begin at pool 7, so pool 45 is entry 38.
    const auto i = static_cast<std::size_t>(c.num - 7);
    const int expected = c.i_gar == 0   ? tickets_2_5[i]
                         : c.i_gar == 1 ? tickets_3_5[i]
                                        : tickets_4_5[i];
    EXPECT_EQ(shown.tickets, std::to_string(expected));
}

INSTANTIATE_TEST_SUITE_P(Boundaries, CheckNumbers,
                         testing::Values(display_case{"two_of_five_at_7", 0, 7, true},
                                         display_case{"two_of_five_at_59", 0, 59, true},
                                         display_case{"three_of_five_at_7", 1, 7, true},
                                         display_case{"three_of_five_at_45", 1, 45, true},
                                         display_case{"three_of_five_at_59", 1, 59, true},
                                         display_case{"four_of_five_at_7", 2, 7, true},
                                         display_case{"four_of_five_at_30", 2, 30, true},
                                         display_case{"four_of_five_at_31", 2, 31, false},
                                         display_case{"four_of_five_at_59", 2, 59, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(CheckNumbers, FourOfFiveAt30ShowsTheLastEntry) {
    selection s;
    s.i_gar = 2;
    s.num = 30;
    // Ties the end of the table to pool 30; an entry added or lost at the end would show up here.
    EXPECT_EQ(check_numbers(s, catalogue_counts()).tickets, std::to_string(tickets_4_5.back()));
}

// step changes the selection in place and returns whether it moved. Where taken is false, the
// values after must equal those before.
struct step_case {
    const char* name;
    bool (*step)(selection&);
    int i_gar;
    int num;
    bool taken;
    int i_gar_after;
    int num_after;
};

class SelectorSteps : public testing::TestWithParam<step_case> {};

TEST_P(SelectorSteps, StepWithinBoundsAndStopAtThem) {
    const auto& c = GetParam();
    selection s;
    s.i_gar = c.i_gar;
    s.num = c.num;
    // Runs the step, so it has to come before the two checks that read the changed selection.
    EXPECT_EQ(c.step(s), c.taken);
    EXPECT_EQ(s.i_gar, c.i_gar_after);
    EXPECT_EQ(s.num, c.num_after);
}

// Each step heeds only its own bounds. Going up to 4/5 at 59, or from 30 to 31 with 4/5, is
// allowed although no wheel exists there; check_numbers then hides the play button's flag and the
// count.
INSTANTIATE_TEST_SUITE_P(
    Bounds, SelectorSteps,
    testing::Values(step_case{"guarantee_down_at_two", step_guarantee_down, 0, 7, false, 0, 7},
                    step_case{"guarantee_down_from_three", step_guarantee_down, 1, 45, true, 0, 45},
                    step_case{"guarantee_up_at_four", step_guarantee_up, 2, 7, false, 2, 7},
                    step_case{"guarantee_up_to_four_at_59", step_guarantee_up, 1, 59, true, 2, 59},
                    step_case{"pool_down_at_7", step_pool_down, 0, 7, false, 0, 7},
                    step_case{"pool_down_from_31", step_pool_down, 2, 31, true, 2, 30},
                    step_case{"pool_up_at_59", step_pool_up, 0, 59, false, 0, 59},
                    step_case{"pool_up_past_30_with_four", step_pool_up, 2, 30, true, 2, 31}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Selection, ThreeOfFiveAt45UpToFourAndBackRestoresCountAndPlay) {
    selection s;
    s.i_gar = 1;
    s.num = 45;
    ASSERT_TRUE(step_guarantee_up(s));
    // 4/5 has no wheel for 45, yet num keeps its value, which is why stepping back finds the 3/5
    // count at entry 45 - 7 = 38 again.
    EXPECT_EQ(check_numbers(s, catalogue_counts()), (options_display{"", false}));
    ASSERT_TRUE(step_guarantee_down(s));
    EXPECT_EQ(check_numbers(s, catalogue_counts()),
              (options_display{std::to_string(tickets_3_5[38]), true}));
}

}  // namespace
}  // namespace wheelwright
