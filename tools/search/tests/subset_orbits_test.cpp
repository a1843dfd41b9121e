// SPDX-License-Identifier: MIT
// The orbits of a group on the subsets of a pool.
#include "tools/search/subset_orbits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <string>

#include "tools/search/cover_space.h"
#include "tools/search/permutation_group.h"

namespace wheelwright::search {
namespace {

struct group_case {
    const char* name;
    int pool;
    int k;
    std::size_t orbits;  // orbits of k-subsets, counted by hand or by Burnside's lemma
};

class GroupOrbits : public ::testing::TestWithParam<group_case> {};

// Every orbit is closed under the generators, the orbits split the subsets, and their number is
// the one the group's structure gives.
TEST_P(GroupOrbits, PartitionTheSubsetsIntoClosedOrbits) {
    const auto& c = GetParam();
    const auto generators = group_generators(c.pool, c.name);
    const subset_orbits orbits(c.pool, c.k, generators);
    EXPECT_EQ(orbits.orbit_count(), c.orbits);
    std::size_t total = 0;
    for (std::uint32_t o = 0; o < orbits.orbit_count(); ++o) {
        total += orbits.orbit_size(o);
        for (const auto s : orbits.members(o)) {
            EXPECT_EQ(std::popcount(s), c.k);
            EXPECT_EQ(orbits.orbit_of(s), o);
            for (const auto& g : generators)
                EXPECT_EQ(orbits.orbit_of(image_of(g, s)), o) << c.name;
        }
    }
    EXPECT_EQ(total, binomial(c.pool, c.k));
}

INSTANTIATE_TEST_SUITE_P(
    Groups, GroupOrbits,
    ::testing::Values(group_case{"none", 7, 3, 35}, group_case{"cyclic:7", 7, 3, 5},  // 35 / 7
                      group_case{"cyclic:7:2", 7, 3, 3},    // {0,1,3}, {0,3,5}... 35 / 21 -> 3
                      group_case{"cyclic:4:1:2", 9, 1, 3},  // two 4-cycles and a fixed point
                      group_case{"cyclic:4:1:2:rotate", 9, 1, 2},  // the copies joined
                      group_case{"cyclic:8^2", 8, 1, 2},           // x -> x + 2: evens and odds
                      group_case{"affine:9:8", 9, 2, 1},           // AGL(1,9) is 2-transitive
                      group_case{"psl:16", 17, 3, 1},              // 3-transitive on 17 points
                      group_case{"psl:16", 17, 5, 4}),
    [](const auto& run) {
        std::string name = std::string(run.param.name) + "_" + std::to_string(run.param.k);
        for (auto& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

}  // namespace
}  // namespace wheelwright::search
