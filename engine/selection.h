// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wheelwright {

inline constexpr std::string_view guarantee_texto = "2/5 3/5 4/5";
inline constexpr int pool_minimum = 7;
inline constexpr int pool_maximum = 59;
inline constexpr int pool_maximum_4_5 = 30;

// The pieces of a text between single blanks, in order: "2/5 3/5 4/5" gives three labels.
std::vector<std::string> split_at_blanks(std::string_view text);

// The player's choice: the guarantee label gar[i_gar] and the pool size num.
struct selection {
    std::vector<std::string> gar = split_at_blanks(guarantee_texto);
    int i_gar = 0;
    int num = pool_minimum;

    const std::string& label() const { return gar.at(static_cast<std::size_t>(i_gar)); }
};

// The ticket counts that the options screen shows, entry v - 7 for pool size v.
struct count_tables {
    std::span<const int> tickets_2_5;
    std::span<const int> tickets_3_5;
    std::span<const int> tickets_4_5;
};

// What the options screen shows for a selection: the ticket count (or empty where there is no
// wheel) and whether the play button is offered.
struct options_display {
    std::string tickets;
    bool play_visible = false;

    bool operator==(const options_display&) const = default;
};

options_display check_numbers(const selection& s, const count_tables& counts);

// The four selector steps. Each takes its step and answers true, or answers false and changes
// nothing when the selection stands at that bound; there is no wrap-around.
bool step_guarantee_down(selection& s);
bool step_guarantee_up(selection& s);
bool step_pool_down(selection& s);
bool step_pool_up(selection& s);

}  // namespace wheelwright
