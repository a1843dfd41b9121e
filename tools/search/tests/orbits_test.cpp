// SPDX-License-Identifier: MIT
// The group and orbit module, the cover model over orbits and cbc's solution reader.

#include <gtest/gtest.h>

#include <bit>
#include <set>
#include <string>

#include "tools/search/cbc_process.h"
#include "tools/search/finite_field.h"
#include "tools/search/orbit_cover.h"
#include "tools/search/projective_plane.h"
#include "tools/search/subset_orbits.h"
#include "tools/search/wheel_io.h"

namespace wheelwright::search {
namespace {

// Checks each layer of the search by orbits, from the group up to the solver. A group name becomes
// generators, subset_orbits splits the k-subsets under them, and orbit_cover_model sets ticket
// orbits against draw orbits. Its covers are compared with the engine's proof and, where cbc is
// installed, solved as an LP. The finite field and the projective plane are tested on their own.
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
    // Two orbits wrongly merged would still be closed under the generators, so only the count can
    // catch that.
    EXPECT_EQ(orbits.orbit_count(), c.orbits);
    std::size_t total = 0;
    for (std::uint32_t o = 0; o < orbits.orbit_count(); ++o) {
        total += orbits.orbit_size(o);
        for (const auto s : orbits.members(o)) {
            EXPECT_EQ(std::popcount(s), c.k);
            EXPECT_EQ(orbits.orbit_of(s), o);
            // The generators are enough: every element of a finite group is a product of them, so
            // a set they keep is kept by the whole group.
            for (const auto& g : generators)
                EXPECT_EQ(orbits.orbit_of(image_of(g, s)), o) << c.name;
        }
    }
    // Each subset has one orbit number, so sizes that sum to the binomial leave no subset out. For
    // cyclic:7 with k = 3, five orbits of 7 make 35.
    EXPECT_EQ(total, binomial(c.pool, c.k));
}

// Orbit sizes divide the group's order but need not equal it: under cyclic:7:2, of order 21, the
// 35 triples split as 7 + 7 + 21.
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
        // The suffix k keeps the two psl:16 cases apart, as psl_16_3 and psl_16_5.
        std::string name = std::string(run.param.name) + "_" + std::to_string(run.param.k);
        // GoogleTest takes only letters, digits and underscores in a name, so ':' and '^' are
        // replaced. The cast matters because isalnum is undefined for negative char values.
        for (auto& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(GroupNames, RefuseWhatTheyCannotBuild) {
    // The reasons differ: x -> 2x is no permutation modulo 6, no field has order 6, 4 does not
    // divide the 6 units of the field of order 7, and two 11-cycles need 22 points where the pool
    // has 12.
    for (const auto* name : {"cyclic", "cyclic:7:7", "cyclic:6:2", "affine:6:1", "affine:7:4",
                             "psl:6", "dihedral:5", "cyclic:11:1:2", "cyclic:5:1:2:twist"}) {
        EXPECT_THROW(group_generators(12, name), std::invalid_argument) << name;
    }
}

class Fields : public ::testing::TestWithParam<int> {};

TEST_P(Fields, AreFieldsWithACyclicUnitGroup) {
    const finite_field f(GetParam());
    const int q = f.size();
    std::set<int> powers;
    for (int k = 0; k < q - 1; ++k)
        powers.insert(f.power_of_primitive(k));
    EXPECT_EQ(powers.size(), static_cast<std::size_t>(q - 1));
    for (int a = 0; a < q; ++a) {
        EXPECT_EQ(f.add(a, f.negative(a)), 0);
        // Zero has no inverse, so it is left out.
        if (a != 0) {
            EXPECT_EQ(f.multiply(a, f.inverse(a)), 1);
        }
        for (int b = 0; b < q; ++b)
            for (int c = 0; c < q; ++c)
                ASSERT_EQ(f.multiply(a, f.add(b, c)), f.add(f.multiply(a, b), f.multiply(a, c)));
    }
}

// Arithmetic modulo q would pass for the primes 2 and 5 only. Modulo 4, for instance, 2 has no
// inverse.
INSTANTIATE_TEST_SUITE_P(PrimePowers, Fields, ::testing::Values(2, 4, 5, 8, 9, 16, 25, 27),
                         [](const auto& row) { return "order_" + std::to_string(row.param); });

TEST(ProjectivePlane, TwoPointsLieOnExactlyOneLine) {
    const auto lines = projective_plane_lines(4);
    // A plane of order q has q * q + q + 1 points and as many lines: 16 + 4 + 1 = 21.
    ASSERT_EQ(lines.size(), 21u);
    for (int a = 0; a < 21; ++a)
        for (int b = a + 1; b < 21; ++b) {
            const point_set pair = (point_set{1} << a) | (point_set{1} << b);
            int through = 0;
            for (const auto line : lines)
                through += (line & pair) == pair;
            EXPECT_EQ(through, 1) << a << ' ' << b;
        }
    for (const auto line : lines)
        EXPECT_EQ(std::popcount(line), 5);
}

// A cover by orbits is a design exactly when the engine's check proves it.
TEST(OrbitCover, CoveringEveryDrawOrbitIsWhatTheCheckProves) {
    const auto generators = group_generators(13, "cyclic:13");
    const orbit_cover_model model(13, 3, 3, generators);
    std::vector<std::uint32_t> chosen;
    // Orbits are taken in index order until the draws are covered, so the last one taken was
    // needed: dropping it below must give a wheel that fails both checks.
    for (std::uint32_t c = 0;
         c < model.ticket_orbit_count() && !model.covers_every_draw_orbit(chosen); ++c)
        chosen.push_back(c);
    // The last round, with drop equal to the size, removes nothing and tests the full cover.
    for (std::size_t drop = 0; drop <= chosen.size(); ++drop) {
        auto some = chosen;
        if (drop < chosen.size()) some.erase(some.begin() + static_cast<long>(drop));
        const auto wheel = record_of("3/3", 13, model.tickets_of(some));
        EXPECT_EQ(model.covers_every_draw_orbit(some), proves(wheel)) << "without " << drop;
    }
    const auto tickets = model.tickets_of(chosen);
    EXPECT_EQ(orbits_of_wheel(model, tickets), chosen);
    // Each orbit here has 13 tickets, since 13 is prime and no shift keeps a set of five points.
    // One ticket less leaves an orbit incomplete, and the wheel is then no union of orbits.
    auto broken = tickets;
    broken.pop_back();
    EXPECT_FALSE(orbits_of_wheel(model, broken));
}

TEST(CbcSolution, ReadsTheColumnsAtOne) {
    // The solver works in floating point, so 0.9999999 must count as one, while x20 is listed at 0
    // and must be left out.
    const auto solved = parse_cbc_solution(
        "Optimal - objective value 187.00000000\n"
        "      3 x3                       1                      55\n"
        "     17 x17                      0.9999999             11\n"
        "     20 x20                      0                      55\n");
    ASSERT_TRUE(solved);
    EXPECT_TRUE(solved->optimal);
    EXPECT_EQ(solved->chosen, (std::vector<std::uint32_t>{3, 17}));
    EXPECT_FALSE(parse_cbc_solution("Infeasible - objective value 0\n"));
    EXPECT_FALSE(parse_cbc_solution(""));
}

TEST(CbcSolution, ALeastCoverFromTheSolverWhenItIsInstalled) {
    // cbc is an external program, so a machine without it skips this test instead of failing.
    if (!cbc_available()) GTEST_SKIP() << "cbc is not installed";
    const auto generators = group_generators(13, "cyclic:13");
    const orbit_cover_model model(13, 3, 3, generators);
    std::ostringstream lp;
    write_cover_lp(lp, model);
    const auto solved = run_cbc({lp.str(), 0, 0, "cbc"});
    EXPECT_TRUE(solved.optimal);
    EXPECT_TRUE(model.covers_every_draw_orbit(solved.chosen));
    // The total is compared, not the orbits chosen, as another choice might be just as small: 39
    // tickets are three orbits of 13.
    EXPECT_EQ(model.ticket_total(solved.chosen), 39u);
}

}  // namespace
}  // namespace wheelwright::search
