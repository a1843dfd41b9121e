// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/selection.h"
#include "engine/wheel_odds.h"

namespace wheelwright {

// The lines under the ticket count: how often all five drawn numbers lie in the pool, and how
// often some ticket holds the guaranteed count, each as "1 in N"; then, for a draw with all five
// in the pool, a heading and how often the best ticket holds each count above the guarantee (3,
// 4, all 5; the guaranteed count is certain there), the rows from the top and the rest empty.
// Where the selection has no wheel, the first line says why (or all stay empty).
struct odds_lines {
    std::string in_pool;
    std::string match;
    std::string prize_heading;
    std::array<std::string, prize_levels> prizes;

    bool operator==(const odds_lines&) const = default;
};

odds_lines odds_display(const selection& s);

inline constexpr std::string_view prize_heading = "If all five drawn are in your pool:";

// One row of the prize table: how many of the draws in the pool give some ticket `match` or
// more of the five, and the row as the options screen shows it.
struct prize_row {
    int match = 0;
    std::uint64_t draws = 0;
    std::string text;
};

// The rows for the counts above the guarantee, which is certain for a draw in the pool.
std::vector<prize_row> prize_rows(int minimum_match, const wheel_odds& odds);

// A whole number with its thousands set apart by commas: "5,006,386".
std::string grouped_digits(std::uint64_t n);

// "1 in N" for favourable of total equally likely cases: N whole, halves rounded up, from 10 on;
// below 10 with one decimal, or as many more as keep a chance short of certain from reading
// "1 in 1.0"; "1 in 1" only when certain. Empty when nothing is favourable.
std::string one_in_text(std::uint64_t favourable, std::uint64_t total);

}  // namespace wheelwright
