// SPDX-License-Identifier: MIT
#include "tools/search/wheel_io.h"

#include <algorithm>
#include <array>
#include <bit>
#include <filesystem>

#include "engine/guarantee_check.h"
#include "engine/selection.h"
#include "tools/command_line/output_file.h"
#include "tools/search/command_line.h"

namespace wheelwright::search {

// Turns guarantee labels and pool sizes into cover shapes, and wheels into bit sets and back. A
// file is read and parsed into a record of one-based positions, tickets_of packs these into one
// mask per ticket, and record_of unpacks masks into a record that proves can check and save_wheel
// can write. An unknown label or a pool out of range throws usage_error, and a file that does not
// parse throws wheel_io_error.
std::pair<int, int> pool_range(std::string_view label) {
    if (minimum_match_of(label)) {
        const auto highest = label == "4/5" ? pool_maximum_4_5 : pool_maximum;
        return {pool_minimum, highest};
    }
    return {lowest_file_pool, highest_file_pool};
}

cover_shape shape_of(std::string_view label, int pool) {
    const auto guarantee = guarantee_of(label);
    if (!guarantee) throw usage_error("unknown guarantee label '" + std::string(label) + "'");
    const auto [lowest, highest] = pool_range(label);
    if (pool < lowest || pool > highest)
        throw usage_error("a " + std::string(label) + " pool is " + std::to_string(lowest) + ".." +
                          std::to_string(highest) + ", not " + std::to_string(pool));
    return {pool, guarantee->draw_size, guarantee->minimum_match};
}

std::string read_text(const std::string& path) {
    return command_line::read_bounded(path);
}

wheel_record load_wheel(const std::string& path) {
    auto result = parse_wheel_file(read_text(path), path);
    if (result.error) throw wheel_io_error(result.error->message());
    // Reached only without an error, so the wheel is there to be moved out.
    return std::move(*result.wheel);
}

std::vector<point_set> tickets_of(const wheel_record& wheel) {
    std::vector<point_set> tickets;
    // Positions lie flat, five to a ticket; a trailing group of fewer than five is left out.
    for (std::size_t at = 0; at + 5 <= wheel.positions.size(); at += 5) {
        point_set ticket = 0;
        // Position p becomes bit p-1, so positions must start at 1: 1 3 4 7 9 sets bits 0, 2, 3, 6
        // and 8, the mask 0x14D.
        for (std::size_t i = 0; i < 5; ++i)
            ticket |= point_set{1} << (wheel.positions[at + i] - 1);
        tickets.push_back(ticket);
    }
    return tickets;
}

wheel_record record_of(std::string label, int pool, std::span<const point_set> tickets) {
    std::vector<std::array<std::uint8_t, 5>> rows;
    for (const auto ticket : tickets) {
        // Taking the lowest bit first fills the row in ascending order. The row has room for five
        // points, so a ticket may hold no more.
        std::array<std::uint8_t, 5> row{};
        std::size_t i = 0;
        for (point_set rest = ticket; rest; rest &= rest - 1)
            row[i++] = static_cast<std::uint8_t>(std::countr_zero(rest) + 1);
        rows.push_back(row);
    }
    // Sorted rows make the record independent of the order in which the search left its tickets.
    std::sort(rows.begin(), rows.end());
    wheel_record wheel;
    wheel.label = std::move(label);
    wheel.pool = pool;
    for (const auto& row : rows)
        wheel.positions.insert(wheel.positions.end(), row.begin(), row.end());
    return wheel;
}

// An unknown label gives false, as there is no guarantee to check the positions against.
bool proves(const wheel_record& wheel) {
    const auto guarantee = guarantee_of(wheel.label);
    return guarantee && !first_uncovered_subset(guarantee->minimum_match, guarantee->draw_size,
                                                wheel.pool, wheel.positions);
}

void save_text(const std::string& path, const std::string& text) {
    // A run on another machine writes into a folder of the campaign that may not exist there.
    const auto folder = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent path and needs no folder; folders that exist already
    // are left alone.
    if (path != "-" && !folder.empty()) std::filesystem::create_directories(folder);
    command_line::write_output(path, text);
}

void save_wheel(const std::string& path, const wheel_record& wheel,
                std::span<const std::string> comments) {
    save_text(path, format_wheel_file(wheel, comments));
}

}  // namespace wheelwright::search
