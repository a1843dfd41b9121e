// SPDX-License-Identifier: MIT
#include "engine/selection.h"

namespace wheelwright {
namespace {

std::string count_at(std::span<const int> table, int num) {
    return std::to_string(table[static_cast<std::size_t>(num - pool_minimum)]);
}

}  // namespace

std::vector<std::string> split_at_blanks(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t at = 0;
    while (true) {
        const auto blank = text.find(' ', at);
        pieces.emplace_back(text.substr(at, blank == std::string_view::npos ? blank : blank - at));
        if (blank == std::string_view::npos) return pieces;
        at = blank + 1;
    }
}

// The tests run in this order and the first that holds decides; the 4/5 table is read only
// after the pool size is known to be within it.
options_display check_numbers(const selection& s, const count_tables& counts) {
    const auto& label = s.label();
    if (label == "2/5") return {count_at(counts.tickets_2_5, s.num), true};
    if (label == "3/5") return {count_at(counts.tickets_3_5, s.num), true};
    if (label == "4/5" && s.num <= pool_maximum_4_5)
        return {count_at(counts.tickets_4_5, s.num), true};
    return {"", false};
}

bool step_guarantee_down(selection& s) {
    if (s.i_gar <= 0) return false;
    --s.i_gar;
    return true;
}

bool step_guarantee_up(selection& s) {
    if (s.i_gar >= static_cast<int>(s.gar.size()) - 1) return false;
    ++s.i_gar;
    return true;
}

bool step_pool_down(selection& s) {
    if (s.num <= pool_minimum) return false;
    --s.num;
    return true;
}

bool step_pool_up(selection& s) {
    if (s.num >= pool_maximum) return false;
    ++s.num;
    return true;
}

}  // namespace wheelwright
