// SPDX-License-Identifier: MIT
#include "platform/easing.h"

#include <gtest/gtest.h>

#include <string>

namespace wheelwright {
namespace {

// A width W shrinking to 0 over 7 s keeps W (1 - progress).
struct shrink_case {
    double seconds;
    double width_left;  // share of the starting width
};

class EaseInExpoShrink : public ::testing::TestWithParam<shrink_case> {};

TEST_P(EaseInExpoShrink, FollowsTheClassicFormula) {
    const auto [seconds, width_left] = GetParam();
    EXPECT_DOUBLE_EQ(1.0 - eased_progress(easing_curve::ease_in_expo, seconds / 7.0), width_left);
}

INSTANTIATE_TEST_SUITE_P(SplashLogo, EaseInExpoShrink,
                         ::testing::Values(shrink_case{0.0, 1.0}, shrink_case{3.5, 0.96875},
                                           shrink_case{5.6, 0.75}, shrink_case{6.3, 0.5},
                                           shrink_case{7.0, 0.0}),
                         [](const auto& row) {
                             return "after_" + std::to_string(int(row.param.seconds * 10)) +
                                    "_tenths_of_a_second";
                         });

TEST(EaseInExpo, JumpsFromExactlyZeroAtTheStart) {
    // The classic formula is 2^-10 just after the start but exactly 0 at it.
    EXPECT_EQ(eased_progress(easing_curve::ease_in_expo, 0.0), 0.0);
    EXPECT_NEAR(eased_progress(easing_curve::ease_in_expo, 1e-9), 1.0 / 1024, 1e-9);
}

TEST(Linear, IsTheFractionItself) {
    EXPECT_DOUBLE_EQ(eased_progress(easing_curve::linear, 1.0 / 3), 1.0 / 3);
    EXPECT_DOUBLE_EQ(eased_progress(easing_curve::linear, 1.0), 1.0);
}

}  // namespace
}  // namespace wheelwright
