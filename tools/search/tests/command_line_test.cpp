// SPDX-License-Identifier: MIT
#include "tools/search/command_line.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace wheelwright::search {
namespace {

// Checks the option parser against one table of five specs: which arguments it accepts, which it
// refuses with usage_error and which options reach the record line. The table mixes a required
// value, a default, an optional value, a flag and an output path, and the tests share it
// unchanged.
constexpr std::array<option_spec, 5> specs{{
    {"pool", "", true, false, "pool"},
    {"seed", "1", true, false, "seed"},
    {"start", "", true, true, "start"},
    {"quick", "", false, true, "quick", true},
    {"out", "", false, false, "out"},
}};

TEST(Options, RecordSpellsOutDefaultsInSpecOrderAndLeavesOutWhereToWrite) {
    // --out comes first here, so the record can match only if it follows the table's order, and
    // seed must come from its default.
    const std::vector<std::string> args{"--out", "w.wheels", "--pool", "20", "--quick"};
    const options given("anneal", specs, args);
    EXPECT_EQ(given.record(), "wheelwright-search anneal --pool 20 --seed 1");
    EXPECT_EQ(given.record({{"seed", "7"}}), "wheelwright-search anneal --pool 20 --seed 7");
    EXPECT_TRUE(given.given("quick"));
    EXPECT_FALSE(given.given("start"));
    EXPECT_EQ(given.integer("pool"), 20);
}

TEST(Options, RefuseWhatTheSpecsDoNotAllow) {
    const std::vector<std::vector<std::string>> refused{
        {"--pool", "20"},                                   // --out missing
        {"--pool", "20", "--out", "w", "--colour", "red"},  // unknown option
        {"--pool", "20", "--out", "w", "--pool", "21"},     // given twice
        {"--pool", "20", "--out"},                          // value missing
        {"pool", "20", "--out", "w"},                       // not an option
    };
    for (const auto& args : refused)
        EXPECT_THROW(options("anneal", specs, args), usage_error) << args.front();
    // 2x starts with a digit: a parser that stopped at the first bad character would return 2.
    const std::vector<std::string> bad_number{"--pool", "2x", "--out", "w"};
    EXPECT_THROW(options("anneal", specs, bad_number).integer("pool"), usage_error);
}

TEST(Options, SplitCommandTakesWordsBetweenSpaces) {
    // The doubled and the trailing space must not produce empty words.
    EXPECT_EQ(split_command("wheelwright-search  anneal --pool 20 "),
              (std::vector<std::string>{"wheelwright-search", "anneal", "--pool", "20"}));
}

}  // namespace
}  // namespace wheelwright::search
