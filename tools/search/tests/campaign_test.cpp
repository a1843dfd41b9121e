// SPDX-License-Identifier: MIT
#include "tools/search/campaign.h"

#include <gtest/gtest.h>

#include "tools/search/command_line.h"

namespace wheelwright::search {
namespace {

// Checks the campaign helpers on values alone, with no search run: the parsing of number and
// temperature lists, the test whether a recorded command fits a job, and the choice of one best
// result per key. Ranges include both ends and the given order is kept, so 22-24 gives 22, 23, 24
// ahead of the 7.
TEST(CampaignLists, NumbersAndRangesInTheOrderGiven) {
    EXPECT_EQ(number_list("20,22-24,7"), (std::vector<int>{20, 22, 23, 24, 7}));
    EXPECT_EQ(temperature_list("0.9,1.0"), (std::vector<std::string>{"0.9", "1.0"}));
    for (const auto* bad : {"", "20,", "24-22", "a", "3-", "1,,2"})
        EXPECT_THROW(number_list(bad), usage_error) << bad;
    // Zero is refused along with negative values, and a trailing comma is an error as in the
    // number lists.
    for (const auto* bad : {"0", "-1", "hot", "1.0,"})
        EXPECT_THROW(temperature_list(bad), usage_error) << bad;
}

struct record_case {
    const char* name;
    const char* record;
    bool matches;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its
// bytes.
void PrintTo(const record_case& c, std::ostream* out) {
    *out << c.name;
}

class RecordOfAJob : public ::testing::TestWithParam<record_case> {};

TEST_P(RecordOfAJob, MatchesOnlyTheJobsOwnCommand) {
    // Both sides go through parse_command, so the order of options plays no part: the job has
    // --temperature before --moves, the records after it.
    const auto job = parse_command(
        "wheelwright-search anneal --label 4/5 --pool 28 --start s.wheels --seed 3 "
        "--temperature 1.1 --moves 1000 --out r.wheels");
    const auto record = parse_command(GetParam().record);
    ASSERT_TRUE(job && record);
    EXPECT_EQ(record_matches_job(*record, *job), GetParam().matches);
}

// A record with no more than the job's 1000 moves matches, even with an extra --tabu and no --out;
// 1001 is too many. The later rows keep the budget at 10, so that only the seed, start or
// subcommand can make them fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordOfAJob,
    ::testing::Values(
        record_case{"found_at_a_lower_budget",
                    "wheelwright-search anneal --label 4/5 --pool 28 --start s.wheels --seed 3 "
                    "--moves 999 --temperature 1.1 --tabu 20",
                    true},
        record_case{"a_larger_budget",
                    "wheelwright-search anneal --label 4/5 --pool 28 --start s.wheels --seed 3 "
                    "--moves 1001 --temperature 1.1",
                    false},
        record_case{"another_seed",
                    "wheelwright-search anneal --label 4/5 --pool 28 --start s.wheels --seed 4 "
                    "--moves 10 --temperature 1.1",
                    false},
        record_case{"another_start",
                    "wheelwright-search anneal --label 4/5 --pool 28 --start t.wheels --seed 3 "
                    "--moves 10 --temperature 1.1",
                    false},
        record_case{"no_start",
                    "wheelwright-search anneal --label 4/5 --pool 28 --seed 3 "
                    "--moves 10 --temperature 1.1",
                    false},
        record_case{"another_subcommand",
                    "wheelwright-search complete --label 4/5 --pool 28 --start s.wheels --seed 3 "
                    "--moves 10 --temperature 1.1",
                    false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(BestPerKey, SmallestThenLowestSeedWhateverTheOrder) {
    std::vector<campaign_result> results{
        {"4/5", 28, 1590, 2, 1.0, "a"}, {"4/5", 28, 1584, 7, 1.1, "b"},
        {"4/5", 28, 1584, 5, 1.2, "c"}, {"4/5", 28, 1584, 5, 0.9, "d"},
        {"4/5", 27, 1360, 1, 1.0, "e"}, {"3/5", 28, 86, 9, 1.0, "f"},
    };
    for (int turn = 0; turn < 6; ++turn) {
        // Six single steps bring each of the six results to the front once, so an answer that
        // hangs on input order shows up.
        std::rotate(results.begin(), results.begin() + 1, results.end());
        const auto best = best_per_key(results);
        // The winners come sorted by label, then pool: 3/5 28, 4/5 27, 4/5 28.
        ASSERT_EQ(best.size(), 3u);
        EXPECT_EQ(best[0].file, "f");
        EXPECT_EQ(best[1].file, "e");
        EXPECT_EQ(best[2].file, "d") << "1584 at seed 5, the cooler of the two";
    }
}

}  // namespace
}  // namespace wheelwright::search
