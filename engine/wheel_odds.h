// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace wheelwright {

// The game draws five numbers out of 59.
inline constexpr int game_numbers = 59;
inline constexpr int drawn_numbers = 5;

// n choose k, exactly; 0 when k lies outside 0..n.
constexpr std::uint64_t binomial(int n, int k) {
    if (k < 0 || k > n) return 0;
    std::uint64_t result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    return result;
}

// Every draw the game can make: C(59, 5).
inline constexpr std::uint64_t all_draws = binomial(game_numbers, drawn_numbers);

// The prize levels the table of a wheel gives: the best ticket holds 3, 4 or all 5 drawn.
inline constexpr int lowest_prize_match = 3;
inline constexpr int prize_levels = drawn_numbers - lowest_prize_match + 1;

// Of all the game's draws, equally likely, how many favour the player of one wheel.
struct wheel_odds {
    std::uint64_t draws_in_pool = 0;     // all five drawn numbers lie in the pool
    std::uint64_t draws_with_match = 0;  // some ticket holds at least the guaranteed count
    // Of the draws_in_pool, those in which some ticket holds at least 3, 4 and 5 of the five.
    std::array<std::uint64_t, prize_levels> in_pool_best{};

    bool operator==(const wheel_odds&) const = default;
};

// The exact odds of a wheel of pool positions 1..pool with guarantee minimum_match. A draw that
// meets the pool in k numbers meets it in each k-set of pool positions equally often, namely
// C(59 - pool, 5 - k) times; so the draws with a match are the covered k-sets of the pool, each
// weighted by that count, summed over k from minimum_match to 5.
// The prize levels are counted the same way over the pool's own 5-sets; a ticket holds all five
// of a draw only when it is that draw, so the last level counts the distinct tickets.
wheel_odds odds_of_wheel(int minimum_match, int pool, std::span<const std::uint8_t> pattern);

// How many of the draws_in_pool give some ticket at least `match` of the five (3 to 5).
inline std::uint64_t in_pool_with_best(const wheel_odds& odds, int match) {
    return odds.in_pool_best[static_cast<std::size_t>(match - lowest_prize_match)];
}

// The whole N nearest to all_draws / favourable, halves rounded up, for "1 in N"; 0 when
// nothing is favourable.
constexpr std::uint64_t one_in(std::uint64_t favourable) {
    if (favourable == 0) return 0;
    return (2 * all_draws + favourable) / (2 * favourable);
}

}  // namespace wheelwright
