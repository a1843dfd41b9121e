// SPDX-License-Identifier: MIT
#include "tools/search/projective_plane.h"

#include <gtest/gtest.h>

#include <bit>

namespace wheelwright::search {
namespace {

// Checks that the plane of order 4 has 21 lines of five points, and that each of the 210 pairs of
// points lies on exactly one of them.
TEST(ProjectivePlane, TwoPointsLieOnExactlyOneLine) {
    const auto lines = projective_plane_lines(4);
    ASSERT_EQ(lines.size(), 21u);
    for (int a = 0; a < 21; ++a)
        for (int b = a + 1; b < 21; ++b) {
            const point_set pair = (point_set{1} << a) | (point_set{1} << b);
            int through = 0;
            for (const auto line : lines)
                through += (line & pair) == pair;
            // An exact count catches a pair on two lines as well as a pair on none.
            EXPECT_EQ(through, 1) << a << ' ' << b;
        }
    for (const auto line : lines)
        EXPECT_EQ(std::popcount(line), 5);
}

}  // namespace
}  // namespace wheelwright::search
