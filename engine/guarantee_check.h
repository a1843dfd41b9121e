// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace wheelwright {

// Five distinct positions of the pool, ascending: one possible draw.
using draw_positions = std::array<std::uint8_t, 5>;

// The lexicographically first set of five positions out of 1..pool that shares fewer than
// minimum_match positions with every ticket of the pattern, or nothing when the wheel keeps its
// guarantee. The pattern holds five ascending positions in 1..pool per ticket; pools above 64
// are refused with std::invalid_argument.
std::optional<draw_positions> first_uncovered_draw(int minimum_match, int pool,
                                                   std::span<const std::uint8_t> pattern);

// The same for draws of draw_size positions (1..5), as a design on part of a pool must serve: the
// first draw_size positions of the answer hold the draw, the rest are zero.
std::optional<draw_positions> first_uncovered_subset(int minimum_match, int draw_size, int pool,
                                                     std::span<const std::uint8_t> pattern);

// How many sets of set_size positions out of 1..pool share fewer than minimum_match positions
// with every ticket of the pattern. Needs 1 <= minimum_match <= set_size <= 5 and a pool of at
// most 64, else std::invalid_argument.
std::uint64_t count_uncovered_sets(int minimum_match, int pool, int set_size,
                                   std::span<const std::uint8_t> pattern);

inline bool meets_guarantee(int minimum_match, int pool, std::span<const std::uint8_t> pattern) {
    return !first_uncovered_draw(minimum_match, pool, pattern).has_value();
}

}  // namespace wheelwright
