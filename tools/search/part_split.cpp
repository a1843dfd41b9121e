// SPDX-License-Identifier: MIT
#include "tools/search/part_split.h"

#include <charconv>

#include "tools/search/command_line.h"

namespace wheelwright::search {
namespace {

// Reads a split, tests whether it can serve a draw, and lays the tickets of the part designs side
// by side in one pool. The order of the parts carries through: join_parts pairs parts and designs
// by index and derives each offset from the parts before it, so designs must be gathered in the
// order parse_split returned.
int number_in(std::string_view word, std::string_view split) {
    int value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc{} || end != word.data() + word.size() || value < 1)
        throw usage_error("--split '" + std::string(split) + "': expected POINTS:DRAW,...");
    return value;
}

}  // namespace

std::vector<pool_part> parse_split(std::string_view text) {
    std::vector<pool_part> parts;
    std::size_t at = 0;
    // The bound is inclusive so that an empty text or a trailing comma yields one empty item,
    // which has no colon and is refused.
    while (at <= text.size()) {
        const auto end = std::min(text.find(',', at), text.size());
        const auto item = text.substr(at, end - at);
        const auto colon = item.find(':');
        if (colon == std::string_view::npos)
            throw usage_error("--split '" + std::string(text) + "': expected POINTS:DRAW,...");
        parts.push_back(
            {number_in(item.substr(0, colon), text), number_in(item.substr(colon + 1), text)});
        at = end + 1;
    }
    return parts;
}

bool split_serves(std::span<const pool_part> parts, int draw_size) {
    int room = 0;
    for (const auto& part : parts)
        room += part.draw_size - 1;
    return room < draw_size;
}

std::string part_label(int minimum_match, const pool_part& part) {
    return std::to_string(minimum_match) + "/" + std::to_string(part.draw_size);
}

std::vector<point_set> join_parts(std::span<const pool_part> parts,
                                  std::span<const std::vector<point_set>> designs) {
    std::vector<point_set> tickets;
    int offset = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (const auto t : designs[i])
            tickets.push_back(t << offset);
        offset += parts[i].points;
    }
    return tickets;
}

std::string part_design_path(const std::string& folder, int minimum_match, const pool_part& part) {
    // Pads the points to two digits, so 9 points end in "_09.wheels".
    return folder + "/" + std::to_string(minimum_match) + "_" + std::to_string(part.draw_size) +
           (part.points < 10 ? "_0" : "_") + std::to_string(part.points) + ".wheels";
}

}  // namespace wheelwright::search
