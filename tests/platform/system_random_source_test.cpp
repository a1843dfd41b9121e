// SPDX-License-Identifier: MIT
#include "platform/system_random_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/draw.h"

namespace wheelwright {
namespace {

// Checks the range of the random numbers and that separate sources differ.
TEST(SystemRandomSource, TurnsTheLargestAndSmallestBitsIntoTheEndsOfTheHalfOpenInterval) {
    // 2^64 - 1 rounds up to 2^64 as a double, so plain division by 2^64 would give exactly 1.0.
    EXPECT_LT(unit_real_from_bits(std::numeric_limits<std::uint64_t>::max()), 1.0);
    EXPECT_EQ(unit_real_from_bits(0), 0.0);
}

TEST(SystemRandomSource, TwoUnseededSourcesDrawDifferentPools) {
    system_random_source first;
    system_random_source second;
    EXPECT_NE(shuffled_draw_order(first), shuffled_draw_order(second));
}

}  // namespace
}  // namespace wheelwright
