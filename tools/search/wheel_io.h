// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/wheel_file.h"
#include "tools/search/cover_space.h"

namespace wheelwright::search {

// A wheel file that cannot be read or a wheel that fails its proof.
struct wheel_io_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The pools a data file of the label may have: the catalogue's for "t/5", any a wheel file holds
// for a part's "t/p".
inline constexpr int lowest_file_pool = 5;
inline constexpr int highest_file_pool = 59;
std::pair<int, int> pool_range(std::string_view label);

// The cover a guarantee label asks for over `pool` ("4/5": four of five drawn; a part's "2/3":
// two of three drawn). An unknown label or a pool outside its range is a usage error.
cover_shape shape_of(std::string_view label, int pool);

// Reads a data file with the engine's reader.
wheel_record load_wheel(const std::string& path);

std::vector<point_set> tickets_of(const wheel_record& wheel);

// The wheel with its tickets in lexicographic order, as the catalogue stores them.
wheel_record record_of(std::string label, int pool, std::span<const point_set> tickets);

// Whether every draw meets a ticket in the label's number of positions, by the engine's check.
bool proves(const wheel_record& wheel);

// Writes the file whole or not at all (through a temporary file and a rename), so a search that
// is stopped never leaves half a wheel; a path that is no regular file ("-", a pipe, a device)
// is written in place. The comment lines come first, each after "# ".
void save_wheel(const std::string& path, const wheel_record& wheel,
                std::span<const std::string> comments);

// Proves the tickets as a wheel or design of `label` and writes them with two comments: what
// they are, made `how`, and the command line that rebuilds them; prints the size found.
void save_proven(const std::string& path, const std::string& label, int pool,
                 std::span<const point_set> tickets, const std::string& how,
                 const std::string& command);

// Replaces a file's text whole, as save_wheel does.
void save_text(const std::string& path, const std::string& text);

// The whole text of a file, refused when larger than any input of the searches.
std::string read_text(const std::string& path);

}  // namespace wheelwright::search
