// SPDX-License-Identifier: MIT
#include "engine/odds_display.h"

#include "engine/catalogue.h"
#include "engine/wheel_file.h"

namespace wheelwright {

std::string grouped_digits(std::uint64_t n) {
    std::string digits = std::to_string(n);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

namespace {

std::string one_in_text(std::uint64_t favourable) {
    return "1 in " + grouped_digits(one_in(favourable));
}

}  // namespace

odds_lines odds_display(const selection& s) {
    const std::string& label = s.label();
    const catalogue_entry* entry = find_entry(label, s.num);
    if (!entry) {
        if (label == "4/5" && s.num > pool_maximum_4_5)
            return {label + " wheels go up to " + std::to_string(pool_maximum_4_5) + " numbers",
                    ""};
        return {};
    }
    const int t = minimum_match_of(label).value_or(drawn_numbers);
    return {
        "All five drawn in your pool: " + one_in_text(entry->odds.draws_in_pool),
        std::to_string(t) + " or more on one ticket: " + one_in_text(entry->odds.draws_with_match)};
}

}  // namespace wheelwright
