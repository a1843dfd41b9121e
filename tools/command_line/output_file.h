// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace wheelwright::command_line {

// A file that cannot be read or written; the message names it and says why.
struct file_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// No input of these programs comes near this size; a larger one (a device that never ends, a
// wrong file) is refused rather than read into memory.
inline constexpr std::size_t input_limit = std::size_t{64} << 20;

// The whole text of a file of at most `limit` bytes.
std::string read_bounded(const std::string& path, std::size_t limit = input_limit);

// Writes `text` as the whole content of `path`. "-" is standard output. A regular file, or a
// name where nothing is yet, gets the text through a temporary file in the same folder renamed
// over it, so a stopped run leaves the old content or the new, never part of one; a symbolic
// link is followed and its target replaced so. Anything else (a pipe, a terminal, a device) is
// opened and written in place: renaming over it would replace it with a regular file.
void write_output(const std::string& path, std::string_view text);

// Flushes standard output; why it failed when anything written to it did not arrive.
std::optional<std::string> standard_output_failure();

}  // namespace wheelwright::command_line
