// SPDX-License-Identifier: MIT
// Splits of a pool into parts: which serve a draw, and the joined designs' proof.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tools/search/command_line.h"
#include "tools/search/part_split.h"
#include "tools/search/projective_plane.h"
#include "tools/search/wheel_io.h"

namespace wheelwright::search {
namespace {

struct split_case {
    const char* split;
    int draw_size;
    bool serves;
};

class Splits : public ::testing::TestWithParam<split_case> {};

TEST_P(Splits, ServeADrawWhenThePartsCannotAllMissIt) {
    const auto& c = GetParam();
    EXPECT_EQ(split_serves(parse_split(c.split), c.draw_size), c.serves) << c.split;
}

INSTANTIATE_TEST_SUITE_P(PigeonHoles, Splits,
                         ::testing::Values(split_case{"26:3,22:3", 5, true},
                                           split_case{"34:4,21:2", 5, true},
                                           split_case{"25:3,21:2,11:2", 5, true},
                                           split_case{"11:2,11:2,11:2,11:2", 5, true},
                                           split_case{"11:2,11:2,11:2,11:2,11:2", 5, false},
                                           split_case{"20:3,20:4", 5, false},
                                           split_case{"13:2,13:2", 3, true},
                                           split_case{"9:2,9:2,9:2", 3, false}),
                         [](const auto& row) {
                             // "26:3,22:3" drawing 5 is 26x3_22x3_draw_5
                             std::string name = row.param.split;
                             std::replace(name.begin(), name.end(), ':', 'x');
                             std::replace(name.begin(), name.end(), ',', '_');
                             return name + "_draw_" + std::to_string(row.param.draw_size);
                         });

TEST(Splits, RefuseMalformedText) {
    for (const auto* text : {"", "26", "26:", ":3", "26:3,", "26:3;22:3", "0:3"})
        EXPECT_THROW(parse_split(text), usage_error) << text;
}

// Two planes side by side serve three drawn of 42, and the check proves the joined wheel; not two
// drawn, nor one plane beside a single line (a draw can take two points off the line).
TEST(JoinedParts, AreProvenWhenTheSplitServes) {
    const auto plane = projective_plane_lines(4);
    const std::vector<std::vector<point_set>> two{plane, plane};
    const auto parts = parse_split("21:2,21:2");
    const auto joined = join_parts(parts, two);
    EXPECT_TRUE(proves(record_of("2/3", 42, joined)));
    EXPECT_FALSE(proves(record_of("2/2", 42, joined)));  // one drawn point in each part
    const std::vector<std::vector<point_set>> thin{plane, {point_set{0x1f}}};
    EXPECT_FALSE(proves(record_of("2/3", 42, join_parts(parts, thin))));
}

}  // namespace
}  // namespace wheelwright::search
