// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/search/cover_space.h"

namespace wheelwright::search {

// One part of a split pool: `points` consecutive positions and the draw size its design serves.
struct pool_part {
    int points = 0;
    int draw_size = 0;
};

// Reads "26:3,22:3". Throws usage_error on anything else.
std::vector<pool_part> parse_split(std::string_view text);

// A draw of `draw_size` positions puts at least d positions into some part of draw size d
// exactly when it cannot leave d - 1 or fewer in every part: when the parts' (d - 1) add up to
// less than the draw size. Then designs on the parts, each meeting the draws it serves in
// `minimum_match` positions, make a wheel for the whole pool.
bool split_serves(std::span<const pool_part> parts, int draw_size);

// The label of the design a part needs: "t/d".
std::string part_label(int minimum_match, const pool_part& part);

// The file of a part's design in a folder of designs: "FOLDER/T_D_NN.wheels".
std::string part_design_path(const std::string& folder, int minimum_match, const pool_part& part);

// The part designs' tickets placed side by side: part i's positions follow those of parts
// before it.
std::vector<point_set> join_parts(std::span<const pool_part> parts,
                                  std::span<const std::vector<point_set>> designs);

}  // namespace wheelwright::search
