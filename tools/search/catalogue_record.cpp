// SPDX-License-Identifier: MIT
#include "tools/search/catalogue_record.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "tools/search/command_line.h"
#include "tools/search/published_counts.h"
#include "tools/search/wheel_io.h"

namespace wheelwright::search {

// Connects the catalogue's data files with commands and published sizes, mostly as plain text
// functions. read_catalogue loads a folder into sorted entries, taking each file's rebuild command
// from its comments; parse_command splits such a command into named values that can be compared.
// size_list sets the entries against the published counts as table rows, and replace_between puts
// text such as those rows between two markers of a document. Nothing here writes a file: the
// callers get new values back.
std::optional<int> published_count(std::string_view label, int pool) {
    // The tables begin at pool 7, so pool 28 is at index 21. For a smaller pool the cast wraps to
    // a huge value, which is harmless because the next line returns before it is used.
    const auto at = static_cast<std::size_t>(pool - 7);
    if (pool < 7) return std::nullopt;
    if (label == "2/5" && at < published_tickets_2_5.size()) return published_tickets_2_5[at];
    if (label == "3/5" && at < published_tickets_3_5.size()) return published_tickets_3_5[at];
    if (label == "4/5" && at < published_tickets_4_5.size()) return published_tickets_4_5[at];
    return std::nullopt;
}

std::string recorded_command(std::string_view text) {
    constexpr std::string_view marker = "# command: ";
    for (std::size_t at = 0; at < text.size();) {
        const auto end = std::min(text.find('\n', at), text.size());
        const auto line = text.substr(at, end - at);
        // The marker has to open the line, and the first such line wins. Without one the result is
        // empty, which parse_command must then be able to refuse.
        if (line.starts_with(marker)) return std::string(line.substr(marker.size()));
        at = end + 1;
    }
    return {};
}

std::vector<catalogue_entry> read_catalogue(const std::string& folder) {
    std::vector<catalogue_entry> entries;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        if (item.path().extension() != ".wheels") continue;
        const auto path = item.path().string();
        const auto wheel = load_wheel(path);
        entries.push_back({wheel.label, wheel.pool, static_cast<int>(wheel.ticket_count()), path,
                           recorded_command(read_text(path))});
    }
    // directory_iterator gives no fixed order, so without the sort the rows built from these
    // entries could change between machines. Labels compare as text, pools as numbers.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return std::tie(a.label, a.pool) < std::tie(b.label, b.pool);
    });
    return entries;
}

std::optional<parsed_command> parse_command(std::string_view text) {
    const auto words = split_command(text);
    // Program and subcommand are two words and each option adds two, so a valid count is even:
    // "wheelwright-search anneal --seed 3" has four. An option without a value makes the count odd
    // and is refused.
    if (words.size() < 2 || words[0] != "wheelwright-search" || words.size() % 2 != 0)
        return std::nullopt;
    parsed_command parsed{words[1], {}};
    for (std::size_t i = 2; i + 1 < words.size(); i += 2) {
        if (!words[i].starts_with("--") ||
            !parsed.values.emplace(words[i].substr(2), words[i + 1]).second)
            return std::nullopt;
    }
    return parsed;
}

std::string size_list(const std::vector<catalogue_entry>& entries) {
    std::string rows = "| label | pool | published | shipped | ratio |\n|---|---|---|---|---|\n";
    for (const auto& entry : entries) {
        const auto published = published_count(entry.label, entry.pool);
        // Skips entries without a published count as well as equal sizes, so the division below
        // always has a count to work with.
        if (!published || *published == entry.size) continue;
        char ratio[16];
        // The cast comes before the division, so it is not cut to a whole number: 45 shipped
        // against 50 published gives "0.90".
        std::snprintf(ratio, sizeof ratio, "%.2f", static_cast<double>(entry.size) / *published);
        rows += "| " + entry.label + " | " + std::to_string(entry.pool) + " | " +
                std::to_string(*published) + " | " + std::to_string(entry.size) + " | " + ratio +
                " |\n";
    }
    return rows;
}

std::string replace_between(std::string_view text, std::string_view begin, std::string_view end,
                            std::string_view inside) {
    const auto from = text.find(begin);
    const auto to = text.find(end);
    // An end marker ahead of the begin marker is refused too, since the text between them would
    // have a negative length.
    if (from == std::string_view::npos || to == std::string_view::npos || to < from)
        throw std::runtime_error("the markers '" + std::string(begin) + "' and '" +
                                 std::string(end) + "' are missing");
    const auto after_begin = from + begin.size();
    // The old newline after the begin marker falls in the replaced part and a new one is added, so
    // repeating the call with the same content changes nothing. The content must end with its own
    // newline, as the rows of size_list do, to keep the end marker on its own line.
    return std::string(text.substr(0, after_begin)) + "\n" + std::string(inside) +
           std::string(text.substr(to));
}

}  // namespace wheelwright::search
