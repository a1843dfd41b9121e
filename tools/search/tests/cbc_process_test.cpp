// SPDX-License-Identifier: MIT
// cbc's solution reader, and the solver itself where it is installed.
#include "tools/search/cbc_process.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "tools/search/orbit_cover.h"
#include "tools/search/permutation_group.h"

namespace wheelwright::search {
namespace {

TEST(CbcSolution, ReadsTheColumnsAtOne) {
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
    if (!cbc_available()) GTEST_SKIP() << "cbc is not installed";
    const auto generators = group_generators(13, "cyclic:13");
    const orbit_cover_model model(13, 3, 3, generators);
    std::ostringstream lp;
    write_cover_lp(lp, model);
    const auto solved = run_cbc({lp.str(), 0, 0, "cbc"});
    EXPECT_TRUE(solved.optimal);
    EXPECT_TRUE(model.covers_every_draw_orbit(solved.chosen));
    EXPECT_EQ(model.ticket_total(solved.chosen), 39u);
}

}  // namespace
}  // namespace wheelwright::search
