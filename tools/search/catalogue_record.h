// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wheelwright::search {

// One key of the catalogue as its data file holds it.
struct catalogue_entry {
    std::string label;
    int pool = 0;
    int size = 0;
    std::string file;     // path of the data file
    std::string command;  // the recorded rebuild command, empty for a given wheel
};

// The published count for a key (tools/search/published_counts.h), if it is a key.
std::optional<int> published_count(std::string_view label, int pool);

// Every data file of the folder, in label then pool order.
std::vector<catalogue_entry> read_catalogue(const std::string& folder);

// The recorded command of a data file's text: its "# command: " comment, or empty.
std::string recorded_command(std::string_view text);

// A command's options by name ("--seed 3" gives seed -> 3), and its subcommand.
struct parsed_command {
    std::string subcommand;
    std::map<std::string, std::string> values;
};
// Nothing when the text is not a wheelwright-search command of `--name value` pairs.
std::optional<parsed_command> parse_command(std::string_view text);

// The Markdown rows of every key whose size differs from its published count, above or below.
std::string size_list(const std::vector<catalogue_entry>& entries);

// The text with the part between `begin` and `end` markers (their lines kept) replaced.
std::string replace_between(std::string_view text, std::string_view begin, std::string_view end,
                            std::string_view inside);

inline constexpr std::string_view size_list_begin =
    "<!-- size list: written by wheelwright-search record -->";
inline constexpr std::string_view size_list_end = "<!-- end of size list -->";

}  // namespace wheelwright::search
