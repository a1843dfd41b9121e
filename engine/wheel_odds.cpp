// SPDX-License-Identifier: MIT
#include "engine/wheel_odds.h"

#include "engine/guarantee_check.h"

namespace wheelwright {

wheel_odds odds_of_wheel(int minimum_match, int pool, std::span<const std::uint8_t> pattern) {
    wheel_odds odds;
    odds.draws_in_pool = binomial(pool, drawn_numbers);
    for (int k = minimum_match; k <= drawn_numbers; ++k) {
        const std::uint64_t covered =
            binomial(pool, k) - count_uncovered_sets(minimum_match, pool, k, pattern);
        odds.draws_with_match += covered * binomial(game_numbers - pool, drawn_numbers - k);
    }
    return odds;
}

}  // namespace wheelwright
