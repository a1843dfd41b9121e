// SPDX-License-Identifier: MIT
// cbc's solution reader, and the solver itself where it is installed.
#include "tools/search/cbc_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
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

TEST(CbcSolution, SaysWhereAnAnswerIsMalformed) {
    for (const auto* column : {"xx", "x", "y7", "x99999999999", "x3z"}) {
        const auto text = std::string("Optimal - objective value 1\n      0 x0   1   1\n      1 ") +
                          column + "   1   1\n";
        try {
            parse_cbc_solution(text);
            ADD_FAILURE() << column << " was taken";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("line 3: expected a column x<number>"),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST(CbcSolution, FindsTheSolverByPathOrOnPath) {
    EXPECT_FALSE(cbc_available("/no/such/cbc"));
    EXPECT_FALSE(cbc_available("no-such-cbc-program"));
    if (!cbc_available()) GTEST_SKIP() << "cbc is not installed";
    // The link resolves to this test program, so the path surely names an executable, whatever
    // else is installed.
    EXPECT_TRUE(cbc_available(std::filesystem::canonical("/proc/self/exe").string()));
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
    // The group turns 13 points, and 13 is prime, so each orbit of tickets has 13 members: the
    // least cover is three orbits.
    EXPECT_EQ(model.ticket_total(solved.chosen), 39u);
}

}  // namespace
}  // namespace wheelwright::search
