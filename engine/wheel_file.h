// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wheelwright {

// One wheel as read from a catalogue data file, before it is compiled into the application.
struct wheel_record {
    std::string label;                    // "2/5", "3/5" or "4/5"
    int pool = 0;                         // pool size v
    std::vector<std::uint8_t> positions;  // five 1-based positions per ticket, ticket after ticket
    bool keeps_stored_order = false;      // tickets may stand in an order other than lexicographic
    int header_line = 0;  // where the 'wheel' line stands, for messages about the whole

    std::size_t ticket_count() const { return positions.size() / 5; }
};

// A fault in a data file, located at the line that shows it.
struct wheel_file_error {
    std::string file;
    int line = 0;
    std::string what;

    // "FILE:LINE: what is wrong", the form compilers use, so editors can jump to it.
    std::string message() const;
};

struct wheel_file_result {
    std::optional<wheel_record> wheel;
    std::optional<wheel_file_error> error;
};

// The minimum match t of a guarantee label "t/5", or nothing for any other text.
std::optional<int> minimum_match_of(std::string_view label);

// "t/p": every p positions of the pool share at least t with some ticket. The catalogue's wheels
// have p = 5 and its labels only; a design on part of a pool, from which the searches assemble
// wheels, may serve fewer drawn positions (t/p with 1 <= t <= p < 5).
struct guarantee_label {
    int minimum_match = 0;
    int draw_size = 0;
};

std::optional<guarantee_label> guarantee_of(std::string_view label);

// The text of a data file holding `wheel`, in the form parse_wheel_file reads: each comment
// line after "# ", then the header, the ticket count, 'order as-stored' if the wheel keeps its
// order, and the tickets one per line.
std::string format_wheel_file(const wheel_record& wheel, std::span<const std::string> comments);

// Reads one wheel from the text of a data file. Either the wheel or the first fault comes back;
// a file is taken whole or not at all.
wheel_file_result parse_wheel_file(std::string_view text, std::string_view file_name);

}  // namespace wheelwright
