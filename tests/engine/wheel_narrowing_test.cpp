// SPDX-License-Identifier: MIT
#include "engine/wheel_narrowing.h"

#include <gtest/gtest.h>

#include "engine/catalogue.h"
#include "engine/guarantee_check.h"

namespace wheelwright {
namespace {

// Every shipped wheel, made into one for each smaller pool down by up to three, keeps its
// guarantee there and is never larger.
TEST(NarrowWheel, KeepsTheGuaranteeOfEveryShippedWheelOnSmallerPools) {
    for (const auto& entry : wheel_catalogue()) {
        const int t = entry.label[0] - '0';
        for (int pool = std::max(7, entry.pool - 3); pool < entry.pool; ++pool) {
            const auto narrowed = narrow_wheel(entry.pattern, pool);
            EXPECT_LE(narrowed.size(), entry.pattern.size());
            EXPECT_TRUE(meets_guarantee(t, pool, narrowed))
                << entry.label << ' ' << entry.pool << " to " << pool;
            for (const auto p : narrowed)
                ASSERT_LE(p, pool);
        }
    }
}

TEST(NarrowWheel, ReplacesHighPositionsWithTheSmallestFreeOnesAndMergesEqualTickets) {
    const std::vector<std::uint8_t> wide{2, 3, 5, 6, 8, 1, 2, 3, 4, 9, 1, 2, 3, 4, 8};
    EXPECT_EQ(narrow_wheel(wide, 7), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 1, 2, 3, 5, 6}));
}

}  // namespace
}  // namespace wheelwright
