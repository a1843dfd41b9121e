// SPDX-License-Identifier: MIT
#include "engine/odds_display.h"

#include <algorithm>

#include "engine/catalogue.h"
#include "engine/wheel_file.h"

namespace wheelwright {

// Turns the counts of a wheel's catalogue entry into the lines of the options screen. odds_display
// looks up the entry for the selection, has one_in_text phrase each chance and takes the table
// below the heading from prize_rows. Chances of 1 in 10 or rarer pass through grouped_digits for
// their commas.
std::string grouped_digits(std::uint64_t n) {
    std::string digits = std::to_string(n);
    // Commas go in from the right, so positions still to come stay valid: 1234567 gets one at 4,
    // then at 1. The signed type lets the count fall below zero and end the loop.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

std::string one_in_text(std::uint64_t favourable, std::uint64_t total) {
    if (favourable == 0) return "";
    // Adding half of the divisor rounds halves up in whole numbers: 25 over 2 gives 52 / 4 = 13.
    if (total >= 10 * favourable)
        return "1 in " + grouped_digits((2 * total + favourable) / (2 * favourable));
    // N = total / favourable < 10, written with `decimals` places, the last half rounded up.
    for (int decimals = 1;; ++decimals) {
        std::uint64_t scale = 1;
        for (int i = 0; i < decimals; ++i)
            scale *= 10;
        const std::uint64_t scaled = (2 * total * scale + favourable) / (2 * favourable);
        if (scaled == scale && favourable == total) return "1 in 1";
        // 1001 over 1000 rounds to 1.0 and 1.00, so the loop goes on to three places; nine places
        // end it in any case.
        if (scaled == scale && decimals < 9) continue;
        std::string fraction = std::to_string(scaled % scale);
        // The remainder loses its leading zeros: 1001 % 1000 is 1 and must read "001".
        fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
        return "1 in " + std::to_string(scaled / scale) + "." + fraction;
    }
}

std::vector<prize_row> prize_rows(int minimum_match, const wheel_odds& odds) {
    std::vector<prize_row> rows;
    for (int match = std::max(minimum_match + 1, lowest_prize_match); match <= drawn_numbers;
         ++match) {
        // These chances are out of the draws in the pool, while the two lines above the heading
        // count against all draws.
        const std::uint64_t draws = in_pool_with_best(odds, match);
        const std::string what = match == drawn_numbers
                                     ? "All 5 on one ticket"
                                     : std::to_string(match) + " or more on one ticket";
        rows.push_back({match, draws, what + ": " + one_in_text(draws, odds.draws_in_pool)});
    }
    return rows;
}

odds_lines odds_display(const selection& s) {
    const std::string& label = s.label();
    odds_lines lines;
    const catalogue_entry* entry = find_entry(label, s.num);
    if (!entry) {
        if (label == "4/5" && s.num > pool_maximum_4_5)
            lines.in_pool =
                label + " wheels go up to " + std::to_string(pool_maximum_4_5) + " numbers";
        return lines;
    }
    const int t = minimum_match_of(label).value_or(drawn_numbers);
    lines.in_pool =
        "All five drawn in your pool: " + one_in_text(entry->odds.draws_in_pool, all_draws);
    lines.match = std::to_string(t) +
                  " or more on one ticket: " + one_in_text(entry->odds.draws_with_match, all_draws);
    lines.prize_heading = prize_heading;
    const auto rows = prize_rows(t, entry->odds);
    for (std::size_t i = 0; i < rows.size(); ++i)
        lines.prizes[i] = rows[i].text;
    return lines;
}

}  // namespace wheelwright
