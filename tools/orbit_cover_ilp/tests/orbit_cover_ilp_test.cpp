/*
 * Checks the chain from permutation group to wheel on small pools: orbits partition the subsets,
 * the cover model agrees with a direct count of shared points, and covers found greedily, by
 * annealing or by cbc expand into tickets that hold the guarantee. Most model tests walk the
 * groups in kGroups, while expand and tickets_in turn chosen orbits back into tickets or their
 * number. The parsing tests use text in memory; the last test runs the real solver and is skipped
 * without it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "cbc_solver.hpp"
#include "checker.hpp"
#include "cover_model.hpp"
#include "groups.hpp"
#include "orbit_anneal.hpp"
#include "subset_orbits.hpp"

namespace ilp = orbit_cover_ilp;
namespace ws = wheel_search;

namespace {

struct GroupCase {
    int pool;
    std::string group;
};

const std::vector<GroupCase> kGroups = {
    {10, "cyclic:9"}, {11, "cyclic:5"}, {12, "agl1:11:2"}, {12, "psl2:11"}, {10, "cyclic:4"}};

// The orbits must be distinct, or their tickets appear more than once in the result.
std::vector<ws::Mask> expand(const ilp::SubsetOrbits& orbits,
                             const std::vector<std::uint32_t>& chosen) {
    std::vector<ws::Mask> tickets;
    for (auto orbit : chosen) {
        tickets.insert(tickets.end(), orbits.members(orbit).begin(), orbits.members(orbit).end());
    }
    return tickets;
}

// orbit_of naming the orbit that lists the member rules out a subset in two orbits, and the total
// against the binomial, 252 at pool 10 for five points, shows that none is left out. The last two
// bounds make sure that the group neither merges everything nor leaves each subset alone.
TEST(SubsetOrbits, PartitionTheSubsetsIntoSetsClosedUnderTheGroup) {
    for (const auto& [pool, group] : kGroups) {
        const auto generators = ws::group_generators(group, pool);
        const ilp::SubsetOrbits orbits(pool, ws::kTicketSize, generators);
        std::size_t total = 0;
        for (std::size_t orbit = 0; orbit < orbits.count(); ++orbit) {
            total += orbits.members(orbit).size();
            for (ws::Mask member : orbits.members(orbit)) {
                EXPECT_EQ(orbits.orbit_of(member), orbit) << group;
                for (const auto& generator : generators) {
                    EXPECT_EQ(orbits.orbit_of(ilp::image(member, generator)), orbit) << group;
                }
            }
        }
        EXPECT_EQ(total, ws::binomial(pool, ws::kTicketSize)) << group;
        EXPECT_GT(orbits.count(), 1U) << group;
        EXPECT_LT(orbits.count(), total) << group;
    }
}

TEST(CoverModel, ColumnCoversRowExactlyWhenSomeTicketOfItMeetsTheRowsDraw) {
    for (const auto& [pool, group] : kGroups) {
        const ilp::SubsetOrbits orbits(pool, ws::kTicketSize, ws::group_generators(group, pool));
        const ilp::CoverModel model = ilp::build_cover_model(pool, 4, orbits);
        for (std::uint32_t column = 0; column < orbits.count(); ++column) {
            for (std::uint32_t row = 0; row < orbits.count(); ++row) {
                bool meets = false;
                for (ws::Mask ticket : orbits.members(column)) {
                    // One draw can speak for its whole row: a permutation keeps the number of
                    // shared points, and the column's tickets are closed under the group, so if
                    // one draw of the row is met, all are.
                    meets = meets || ws::popcount(ticket & orbits.members(row).front()) >= 4;
                }
                const auto& rows = model.rows_of[column];
                // binary_search needs the model's row lists in ascending order, so an unsorted
                // list would fail here too.
                EXPECT_EQ(std::binary_search(rows.begin(), rows.end(), row), meets)
                    << group << " column " << column << " row " << row;
            }
        }
    }
}

TEST(CoverModel, EveryCoverOfTheOrbitsIsAWheel) {
    for (const auto& [pool, group] : kGroups) {
        const ilp::SubsetOrbits orbits(pool, ws::kTicketSize, ws::group_generators(group, pool));
        const ilp::CoverModel model = ilp::build_cover_model(pool, 4, orbits);
        auto chosen = ilp::greedy_cover(model);
        EXPECT_TRUE(ws::guarantee_holds(pool, 4, expand(orbits, chosen))) << group;
        chosen.pop_back();  // the greedy cover keeps only orbits that some draw needs
        EXPECT_FALSE(ilp::covers_every_row(model, chosen)) << group;
        EXPECT_FALSE(ws::guarantee_holds(pool, 4, expand(orbits, chosen))) << group;
    }
}

TEST(CbcSolution, ReadsTheChosenColumnsOfAStoppedRun) {
    // The chosen number comes from the column's name, not from the leading index: the line that
    // starts with 7 names x12 and yields 12. x3 has value 0 and is left out, 0.9999999 counts as
    // 1, and the leading asterisks must not hide x5.
    std::istringstream in(
        "Stopped on time - objective value 27.00000000\n"
        "      0 x0                     1                       9\n"
        "      3 x3                     0                       9\n"
        "**    5 x5                     1                       9\n"
        "      7 x12                    0.9999999               9\n");
    const auto solution = ilp::parse_cbc_solution(in);
    ASSERT_TRUE(solution.has_value());
    EXPECT_DOUBLE_EQ(solution->objective, 27.0);
    EXPECT_EQ(solution->chosen, (std::vector<std::uint32_t>{0, 5, 12}));
}

// The writer and the parser must agree on the format. The objective is passed in by hand, so 57
// need not match any model.
TEST(CbcSolution, AStartReadsBackAsTheSameCover) {
    const std::vector<std::uint32_t> chosen = {4, 17, 250};
    std::stringstream text;
    ilp::write_cbc_start(text, chosen, 57);
    const auto solution = ilp::parse_cbc_solution(text);
    ASSERT_TRUE(solution.has_value());
    EXPECT_EQ(solution->chosen, chosen);
    EXPECT_DOUBLE_EQ(solution->objective, 57.0);
}

// An objective value in the text is not enough: the infeasible run prints one as well. Empty text
// must also give no solution rather than an empty cover.
TEST(CbcSolution, RefusesARunWithoutASolution) {
    for (const std::string text : {"Infeasible - objective value 0.00000000\n", "",
                                   "Stopped on time (no integer solution - continuous used)\n"}) {
        std::istringstream in(text);
        EXPECT_FALSE(ilp::parse_cbc_solution(in).has_value()) << text;
    }
}

// Counts tickets rather than orbits, since a column's weight is the size of its orbit.
std::size_t tickets_in(const ilp::CoverModel& model, const std::vector<std::uint32_t>& chosen) {
    std::size_t tickets = 0;
    for (auto column : chosen) {
        tickets += model.weight[column];
    }
    return tickets;
}

TEST(OrbitAnneal, ReportsEverSmallerCoversThatAreWheels) {
    for (const auto& [pool, group] : kGroups) {
        const ilp::SubsetOrbits orbits(pool, ws::kTicketSize, ws::group_generators(group, pool));
        const ilp::CoverModel model = ilp::build_cover_model(pool, 4, orbits);
        ilp::OrbitAnnealSettings settings;
        // Room for ten full schedules of 20,000 moves; a schedule that reaches a cover early
        // leaves its remaining moves to later ones.
        settings.moves = 200'000;
        settings.level_moves = 20'000;
        std::vector<std::size_t> sizes;
        const auto best = ilp::anneal_cover(model, settings, {}, [&](const auto& chosen) {
            EXPECT_TRUE(ws::guarantee_holds(pool, 4, expand(orbits, chosen))) << group;
            sizes.push_back(tickets_in(model, chosen));
        });
        ASSERT_FALSE(sizes.empty()) << group;
        // Sorted when read backwards means that the sizes never grow, and the next check rules out
        // equal neighbours. Together they demand a strict fall, such as 60, 51, 42.
        EXPECT_TRUE(std::is_sorted(sizes.rbegin(), sizes.rend())) << group;
        EXPECT_EQ(std::adjacent_find(sizes.begin(), sizes.end()), sizes.end()) << group;
        EXPECT_EQ(tickets_in(model, best), sizes.back()) << group;
        // The empty start makes the annealer begin from this same greedy cover, so it can end no
        // higher.
        EXPECT_LE(sizes.back(), tickets_in(model, ilp::greedy_cover(model))) << group;
    }
}

// From the orbits of all tickets the annealer must shed the redundant ones at once: at pool 11
// the cyclic group's best cover, 22 tickets, is also the smallest wheel known.
TEST(OrbitAnneal, ReachesTheCyclicOptimumAtPoolEleven) {
    const int pool = 11;
    const ilp::SubsetOrbits orbits(pool, ws::kTicketSize, ws::group_generators("cyclic:11", pool));
    const ilp::CoverModel model = ilp::build_cover_model(pool, 4, orbits);
    // Orbit numbers serve as column numbers, so 0 to count - 1 chooses every orbit.
    std::vector<std::uint32_t> everything(orbits.count());
    std::iota(everything.begin(), everything.end(), 0U);
    ilp::OrbitAnnealSettings settings;
    settings.moves = 1'000'000;
    settings.level_moves = 50'000;
    const auto best = ilp::anneal_cover(model, settings, everything, [](const auto&) {});
    EXPECT_EQ(tickets_in(model, best), 22U);
    EXPECT_TRUE(ws::guarantee_holds(pool, 4, expand(orbits, best)));
}

// Needs cbc on the path; the build and the other tests do not.
TEST(Cbc, SolvesASmallModelIntoAWheel) {
    const char* path = std::getenv("PATH");
    bool found = false;
    // Looks through PATH entry by entry. An unset PATH becomes an empty stream, the first getline
    // fails, and the test is skipped rather than failed.
    for (std::istringstream dirs(path ? path : ""); !found;) {
        std::string dir;
        if (!std::getline(dirs, dir, ':')) break;
        found = std::filesystem::exists(std::filesystem::path(dir) / "cbc");
    }
    if (!found) {
        GTEST_SKIP() << "cbc is not installed";
    }
    const int pool = 11;
    const ilp::SubsetOrbits orbits(pool, ws::kTicketSize, ws::group_generators("cyclic:11", pool));
    const ilp::CoverModel model = ilp::build_cover_model(pool, 4, orbits);
    const auto stem = std::filesystem::temp_directory_path() / "orbit-cover-ilp-test";
    ilp::CbcRun run{stem.string() + ".lp",
                    stem.string() + ".solution",
                    stem.string() + ".log",
                    60,
                    1,
                    false,
                    "",
                    {}};
    {
        // The enclosing scope closes the stream, so the whole model is on disk before run_cbc
        // starts.
        std::ofstream lp(run.model_path);
        ilp::write_lp(lp, model);
    }
    const auto solution = ilp::run_cbc(run);
    ASSERT_TRUE(solution.has_value());
    const auto tickets = expand(orbits, solution->chosen);
    EXPECT_TRUE(ws::guarantee_holds(pool, 4, tickets));
    // Ties the solver's objective to real tickets: it must equal the size of the expanded wheel,
    // not the number of orbits.
    EXPECT_EQ(static_cast<double>(tickets.size()), solution->objective);
    // The group's optimum can be no smaller than the smallest wheel at all, 22 tickets.
    EXPECT_GE(tickets.size(), 22U);
    // A loose upper bound, 462 / 4 = 115 in whole numbers, that catches a solution choosing far
    // too many orbits.
    EXPECT_LE(tickets.size(), static_cast<std::size_t>(ws::binomial(pool, 5)) / 4);
}

}  // namespace
