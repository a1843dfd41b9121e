// SPDX-License-Identifier: MIT
#include "tools/search/command_line.h"

namespace wheelwright::search {

// Cuts a command into words at spaces, taking a run of spaces as one break, so leading and
// trailing spaces give no empty words; tabs and quotes stay inside words.
std::vector<std::string> split_command(std::string_view command) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < command.size()) {
        const auto start = command.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        const auto end = command.find(' ', start);
        words.emplace_back(command.substr(start, end - start));
        at = end == std::string_view::npos ? command.size() : end;
    }
    return words;
}

}  // namespace wheelwright::search
