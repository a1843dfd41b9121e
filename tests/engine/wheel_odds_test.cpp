// SPDX-License-Identifier: MIT
#include "engine/wheel_odds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <ostream>
#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "engine/wheel_file.h"

namespace wheelwright {
namespace {

using pattern = std::vector<std::uint8_t>;

// Every one of the game's C(59, 5) draws, checked against every ticket: the pool stands at the
// numbers 1..pool, so position p of the wheel is the number p. The best ticket of a draw in the
// pool counts towards every prize level up to what it holds.
wheel_odds brute_force_odds(int t, int pool, const pattern& wheel) {
    std::vector<std::uint64_t> tickets;
    for (std::size_t at = 0; at + 5 <= wheel.size(); at += 5) {
        std::uint64_t mask = 0;
        for (std::size_t i = 0; i < 5; ++i)
            mask |= std::uint64_t{1} << wheel[at + i];
        tickets.push_back(mask);
    }
    std::uint64_t pool_mask = 0;
    for (int n = 1; n <= pool; ++n)
        pool_mask |= std::uint64_t{1} << n;
    wheel_odds odds;
    const auto bit = [](int n) { return std::uint64_t{1} << n; };
    for (int a = 1; a <= game_numbers; ++a)
        for (int b = a + 1; b <= game_numbers; ++b)
            for (int c = b + 1; c <= game_numbers; ++c)
                for (int d = c + 1; d <= game_numbers; ++d)
                    for (int e = d + 1; e <= game_numbers; ++e) {
                        const std::uint64_t draw = bit(a) | bit(b) | bit(c) | bit(d) | bit(e);
                        int best = 0;
                        for (const std::uint64_t ticket : tickets)
                            best = std::max(best, std::popcount(draw & ticket));
                        if (best >= t) ++odds.draws_with_match;
                        if ((draw & ~pool_mask) != 0) continue;
                        ++odds.draws_in_pool;
                        for (int match = lowest_prize_match; match <= best; ++match)
                            ++odds.in_pool_best[std::size_t(match - lowest_prize_match)];
                    }
    return odds;
}

struct odds_case {
    const char* label;
    int pool;
    std::size_t tickets_kept;  // 0: the whole wheel; otherwise only its first tickets
};

void PrintTo(const odds_case& c, std::ostream* out) {
    *out << c.label << " with " << c.pool;
    if (c.tickets_kept) *out << ", first " << c.tickets_kept << " tickets";
}

std::string case_name(const testing::TestParamInfo<odds_case>& info) {
    std::string name =
        std::string(1, info.param.label[0]) + "_of_5_pool_" + std::to_string(info.param.pool);
    if (info.param.tickets_kept) name += "_first_" + std::to_string(info.param.tickets_kept);
    return name;
}

class StoredOdds : public testing::TestWithParam<odds_case> {};
class CountedOdds : public testing::TestWithParam<odds_case> {};

// The whole wheels as the catalogue stores them: their odds were counted when it was compiled.
TEST_P(StoredOdds, MatchACountOverEveryDraw) {
    const auto& c = GetParam();
    const catalogue_entry* entry = find_entry(c.label, c.pool);
    ASSERT_NE(entry, nullptr);
    const pattern wheel(entry->pattern.begin(), entry->pattern.end());
    EXPECT_EQ(entry->odds, brute_force_odds(*minimum_match_of(c.label), c.pool, wheel));
}

// A wheel cut short misses some full draws too, which the catalogue's wheels never do.
TEST_P(CountedOdds, MatchACountOverEveryDraw) {
    const auto& c = GetParam();
    const catalogue_entry* entry = find_entry(c.label, c.pool);
    ASSERT_NE(entry, nullptr);
    const std::size_t length = c.tickets_kept ? c.tickets_kept * 5 : entry->pattern.size();
    const pattern wheel(entry->pattern.begin(), entry->pattern.begin() + long(length));
    const int t = *minimum_match_of(c.label);
    EXPECT_EQ(odds_of_wheel(t, c.pool, wheel), brute_force_odds(t, c.pool, wheel));
}

INSTANTIATE_TEST_SUITE_P(SmallPools, StoredOdds,
                         testing::Values(odds_case{"2/5", 7, 0}, odds_case{"2/5", 9, 0},
                                         odds_case{"2/5", 16, 0}, odds_case{"3/5", 11, 0},
                                         odds_case{"3/5", 16, 0}, odds_case{"4/5", 9, 0},
                                         odds_case{"4/5", 12, 0}),
                         case_name);
INSTANTIATE_TEST_SUITE_P(WheelsCutShort, CountedOdds,
                         testing::Values(odds_case{"2/5", 14, 1}, odds_case{"3/5", 12, 2},
                                         odds_case{"4/5", 10, 3}),
                         case_name);

TEST(WheelOdds, OneInRoundsToTheNearestWholeNumber) {
    EXPECT_EQ(all_draws, 5'006'386u);
    EXPECT_EQ(one_in(all_draws), 1u);
    EXPECT_EQ(one_in(2), 2'503'193u);
    EXPECT_EQ(one_in(3), 1'668'795u);  // 1 668 795.33
    EXPECT_EQ(one_in(4), 1'251'597u);  // 1 251 596.5, the half rounded up
    EXPECT_EQ(one_in(0), 0u);
}

// One ticket 1..5 in a pool of 7. Meeting the pool in two numbers, the draw matches only when
// both lie in the ticket (10 of 21 pairs); in three, unless two of them are 6 and 7 (30 of 35);
// in four or five, always. Of the 21 draws in the pool, every one meets the ticket in three or
// more (two are left out of seven), eleven in four or more (the ticket itself, and one of 6 and
// 7 with four of the ticket: 2 * 5), and one in all five.
TEST(WheelOdds, OneTicketInAPoolOfSevenWorkedByHand) {
    const pattern wheel = {1, 2, 3, 4, 5};
    const std::uint64_t with_match =
        10 * binomial(52, 3) + 30 * binomial(52, 2) + 35 * binomial(52, 1) + 21;
    EXPECT_EQ(with_match, 262'621u);
    EXPECT_EQ(odds_of_wheel(2, 7, wheel), (wheel_odds{21, with_match, {21, 11, 1}}));
}

// A ticket given twice is one draw that all five numbers meet, not two.
TEST(WheelOdds, ATicketGivenTwiceHoldsAllFiveOfOneDrawOnly) {
    const pattern wheel = {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 3, 4, 5, 6, 7};
    EXPECT_EQ(in_pool_with_best(odds_of_wheel(2, 7, wheel), 5), 2u);
}

TEST(WheelOdds, AWheelOverTheWholeGameMatchesEveryDraw) {
    const catalogue_entry* entry = find_entry("3/5", game_numbers);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->odds.draws_in_pool, all_draws);
    EXPECT_EQ(entry->odds.draws_with_match, all_draws);
}

}  // namespace
}  // namespace wheelwright
