// SPDX-License-Identifier: MIT
#include "tools/search/campaign.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <tuple>

#include "tools/search/command_line.h"

namespace wheelwright::search {
namespace {

// Turns the list options of a campaign into values, writes each run as one command line, and later
// decides which recorded results belong to a job and which of them win. The list parsers build on
// each other: text is split at commas first, then each item is read in full, and leftover
// characters or a failed conversion end in a usage_error. Labels, temperatures and paths stay text
// throughout, because a job line and the record of its result are compared word for word.
int whole_number(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty())
        throw usage_error("'" + std::string(text) + "' is not a whole number");
    return value;
}

}  // namespace

// Keeps the items in order and keeps duplicates. The emptiness check runs before the test for the
// last comma, so empty text, "a,,b" and "a," are all refused: after a trailing comma, the rest of
// the text is one more, empty item.
std::vector<std::string> item_list(std::string_view text) {
    std::vector<std::string> items;
    std::size_t at = 0;
    for (;;) {
        const auto comma = text.find(',', at);
        const auto item = text.substr(at, comma == std::string_view::npos ? comma : comma - at);
        if (item.empty()) throw usage_error("'" + std::string(text) + "' has an empty item");
        items.emplace_back(item);
        if (comma == std::string_view::npos) break;
        at = comma + 1;
    }
    return items;
}

std::vector<std::string> temperature_list(std::string_view text) {
    auto items = item_list(text);
    for (const auto& item : items) {
        double value = 0;
        const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
        // Written as !(value > 0) so that a NaN is refused too; value <= 0 would let it through.
        // The parsed value serves only this check, and the caller gets the text, so "1.0" and
        // "1.00" stay different.
        if (ec != std::errc{} || end != item.data() + item.size() || !(value > 0))
            throw usage_error("temperature '" + item + "' is not a positive number");
    }
    return items;
}

std::vector<int> number_list(std::string_view text) {
    std::vector<int> numbers;
    for (const auto& item : item_list(text)) {
        // The search starts at the second character, so a leading minus is read as a sign and not
        // as a range. "22-26" splits at 2 into 22 and 26 and gives five numbers; "20" has no dash,
        // so last equals first and it gives one.
        const auto dash = item.find('-', 1);
        const int first = whole_number(std::string_view(item).substr(0, dash));
        const int last = dash == std::string::npos
                             ? first
                             : whole_number(std::string_view(item).substr(dash + 1));
        if (last < first) throw usage_error("'" + item + "' counts down");
        for (int n = first; n <= last; ++n)
            numbers.push_back(n);
    }
    return numbers;
}

std::string key_file_stem(std::string_view label, int pool) {
    std::string stem(label);
    std::replace(stem.begin(), stem.end(), '/', '_');
    // Pools below 10 get a leading zero, so "4/5" and 7 give "4_5_07". The slash has to go because
    // the stem is used as a file name.
    return stem + (pool < 10 ? "_0" : "_") + std::to_string(pool);
}

std::string job_line(const campaign_job& job) {
    // An empty start drops the whole option, name included, since parse_command accepts only
    // complete name and value pairs.
    return "wheelwright-search anneal --label " + job.label + " --pool " +
           std::to_string(job.pool) + (job.start.empty() ? "" : " --start " + job.start) +
           " --seed " + std::to_string(job.seed) + " --temperature " + job.temperature +
           " --moves " + std::to_string(job.moves) + " --out " + job.out;
}

bool record_matches_job(const parsed_command& record, const parsed_command& job) {
    // A record that names an output is refused outright: where the job wrote is not part of what
    // rebuilds the wheel.
    if (record.subcommand != job.subcommand || record.values.contains("out")) return false;
    for (const auto& [name, value] : job.values) {
        if (name == "out") continue;
        const auto it = record.values.find(name);
        if (it == record.values.end()) return false;
        if (name == "moves") {
            std::uint64_t recorded = 0;
            std::uint64_t budget = 0;
            const auto& r = it->second;
            // The budget is the one option compared as a number. With a job of 1000000 moves, a
            // record of 52311 passes and one of 1000001 fails.
            if (std::from_chars(r.data(), r.data() + r.size(), recorded).ec != std::errc{} ||
                std::from_chars(value.data(), value.data() + value.size(), budget).ec !=
                    std::errc{} ||
                recorded > budget)
                return false;
        } else if (it->second != value) {
            return false;
        }
    }
    return true;
}

std::vector<campaign_result> best_per_key(std::vector<campaign_result> results) {
    const auto key = [](const campaign_result& r) { return std::tie(r.label, r.pool); };
    // Size comes right after the key in the order, so the first entry of each key's group is its
    // winner and the loop below keeps just that one. For sizes 120, 118 and 118 with seeds 1, 4
    // and 2, the result of seed 2 is kept.
    std::sort(results.begin(), results.end(), [&](const auto& a, const auto& b) {
        return std::tie(a.label, a.pool, a.size, a.seed, a.temperature, a.file) <
               std::tie(b.label, b.pool, b.size, b.seed, b.temperature, b.file);
    });
    std::vector<campaign_result> best;
    for (auto& r : results) {
        if (best.empty() || key(best.back()) != key(r)) best.push_back(std::move(r));
    }
    return best;
}

}  // namespace wheelwright::search
