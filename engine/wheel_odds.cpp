// SPDX-License-Identifier: MIT
#include "engine/wheel_odds.h"

#include <algorithm>
#include <vector>

#include "engine/guarantee_check.h"

namespace wheelwright {

namespace {

// A ticket holds all five of a draw in the pool only when it is that draw.
std::uint64_t distinct_tickets(std::span<const std::uint8_t> pattern) {
    std::vector<std::uint64_t> tickets;
    for (std::size_t at = 0; at + 5 <= pattern.size(); at += 5) {
        std::uint64_t mask = 0;
        for (std::size_t i = 0; i < 5; ++i)
            mask |= std::uint64_t{1} << (pattern[at + i] - 1u);
        tickets.push_back(mask);
    }
    std::sort(tickets.begin(), tickets.end());
    return static_cast<std::uint64_t>(std::unique(tickets.begin(), tickets.end()) -
                                      tickets.begin());
}

}  // namespace

wheel_odds odds_of_wheel(int minimum_match, int pool, std::span<const std::uint8_t> pattern) {
    wheel_odds odds;
    odds.draws_in_pool = binomial(pool, drawn_numbers);
    std::uint64_t in_pool_missed = 0;  // draws in the pool that no ticket meets in minimum_match
    for (int k = minimum_match; k <= drawn_numbers; ++k) {
        const std::uint64_t uncovered = count_uncovered_sets(minimum_match, pool, k, pattern);
        if (k == drawn_numbers) in_pool_missed = uncovered;
        odds.draws_with_match +=
            (binomial(pool, k) - uncovered) * binomial(game_numbers - pool, drawn_numbers - k);
    }
    for (int match = lowest_prize_match; match < drawn_numbers; ++match) {
        // A draw met in minimum_match or more is met in fewer too: a wheel that keeps its
        // guarantee misses none there, and the walk at the guarantee is done already.
        std::uint64_t missed = 0;
        if (match == minimum_match)
            missed = in_pool_missed;
        else if (match > minimum_match || in_pool_missed != 0)
            missed = count_uncovered_sets(match, pool, drawn_numbers, pattern);
        odds.in_pool_best[static_cast<std::size_t>(match - lowest_prize_match)] =
            odds.draws_in_pool - missed;
    }
    odds.in_pool_best.back() = pool >= drawn_numbers ? distinct_tickets(pattern) : 0;
    return odds;
}

}  // namespace wheelwright
