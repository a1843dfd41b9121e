// SPDX-License-Identifier: MIT
#include "tools/command_line/options.h"

#include <charconv>
#include <cmath>

#include "engine/quoted_excerpt.h"

namespace wheelwright::command_line {
namespace {

// Turns the words after a command into checked options and plain words. The constructor matches
// each option to its spec, runs the spec's check, fills in fallbacks and refuses what is missing,
// so an object that exists has passed those rules. Values are kept as text, and integer, count and
// real parse them when asked, through the same parse_number the checks use. Misuse leaves as
// usage_error and a request for help as help_request.
template <typename Number>
Number parse_number(std::string_view name, const std::string& text) {
    Number value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end test refuses 12x. The
    // error code covers empty text and numbers outside the type's range.
    if (ec != std::errc{} || end != text.data() + text.size()) {
        throw usage_error("--" + std::string(name) + " " + quoted_excerpt(text) + " is not a " +
                          (std::is_integral_v<Number> ? "whole number" : "number"));
    }
    return value;
}

// The rule must read on from "is", as in "--NAME is on or off, not" followed by the excerpt.
[[noreturn]] void refuse(std::string_view name, const std::string& value, std::string_view rule) {
    throw usage_error("--" + std::string(name) + " is " + std::string(rule) + ", not " +
                      quoted_excerpt(value));
}

// The result points into specs; nullptr means the name is unknown.
const option_spec* find_spec(std::span<const option_spec> specs, std::string_view name) {
    for (const auto& spec : specs) {
        if (spec.name == name) return &spec;
    }
    return nullptr;
}

}  // namespace

void whole_number(std::string_view name, const std::string& value) {
    parse_number<long long>(name, value);
}

void non_negative_whole(std::string_view name, const std::string& value) {
    // Tested before parsing, so that -3 is answered with the rule and not with "is not a whole
    // number". This refuses -0 too.
    if (value.starts_with('-')) refuse(name, value, "a whole number of 0 or more");
    parse_number<std::uint64_t>(name, value);
}

void positive_whole(std::string_view name, const std::string& value) {
    // The sign is looked at first, so -5 never reaches the parser; text such as x throws from the
    // parser itself.
    if (value.starts_with('-') || parse_number<std::uint64_t>(name, value) == 0)
        refuse(name, value, "a whole number of 1 or more");
}

void positive_real(std::string_view name, const std::string& value) {
    const auto number = parse_number<double>(name, value);
    // from_chars reads inf and nan as numbers. The finite test is needed for nan, which compares
    // false with 0.
    if (!std::isfinite(number) || number <= 0) refuse(name, value, "a finite number above 0");
}

void non_negative_real(std::string_view name, const std::string& value) {
    const auto number = parse_number<double>(name, value);
    if (!std::isfinite(number) || number < 0) refuse(name, value, "a finite number of 0 or more");
}

void on_or_off(std::string_view name, const std::string& value) {
    if (value != "on" && value != "off") refuse(name, value, "on or off");
}

option_values::option_values(std::string_view command, std::span<const option_spec> specs,
                             std::span<const std::string> args, std::size_t fewest_words,
                             std::size_t most_words)
    : command_(command), specs_(specs) {
    // Set by "--", after which words that begin with a dash count as plain words.
    bool options_ended = false;
    for (std::size_t i = 0; i < args.size();) {
        const auto& word = args[i++];
        if (options_ended || word == "-" || !word.starts_with('-')) {
            // Checked before storing, so the first word too many is the one refused.
            if (words_.size() >= most_words) {
                throw usage_error(
                    most_words == 0
                        ? command_ + " takes no word " + quoted_excerpt(word) + ", only options"
                        : command_ + " takes at most " + std::to_string(most_words) + " arguments");
            }
            words_.push_back(word);
            continue;
        }
        if (word == "--") {
            options_ended = true;
            continue;
        }
        // Thrown at once, so help wins over missing options and words, but not over a mistake in
        // an earlier word.
        if (word == "--help" || word == "-h") throw help_request{};
        if (!word.starts_with("--"))
            throw usage_error(command_ + " has no option " + quoted_excerpt(word));
        const auto equals = word.find('=');
        // For --n=3 the sign is at 3, so the name is the 3 - 2 = 1 character after the dashes. A
        // later = stays in the value.
        const auto name =
            word.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const auto* spec = find_spec(specs, name);
        if (!spec) throw usage_error(command_ + " has no option " + quoted_excerpt("--" + name));
        std::string value;
        // A flag is stored as "on" and leaves the next word alone.
        if (spec->flag) {
            if (equals != std::string::npos) throw usage_error("--" + name + " takes no value");
            value = "on";
        } else if (equals != std::string::npos) {
            value = word.substr(equals + 1);
        } else {
            if (i >= args.size()) throw usage_error("--" + name + " needs a value");
            // Taken whatever it looks like, so --n -5 gives -5 and a --help here is a value.
            value = args[i++];
        }
        if (spec->check) spec->check(name, value);
        // emplace does not overwrite, so a repeat is refused even with the same value.
        if (!values_.emplace(name, value).second)
            throw usage_error("--" + name + " is given twice");
    }
    // Runs after the words, so a fallback fills only what was not given. It is stored without the
    // spec's check; an optional one without a fallback stays absent.
    for (const auto& spec : specs) {
        if (values_.contains(spec.name)) continue;
        if (!spec.fallback.empty()) {
            values_.emplace(spec.name, spec.fallback);
        } else if (!spec.optional) {
            throw usage_error(command_ + " needs --" + std::string(spec.name));
        }
    }
    if (words_.size() < fewest_words) {
        throw usage_error(command_ + " needs " + std::to_string(fewest_words) +
                          (fewest_words == 1 ? " argument" : " arguments") + "; " +
                          std::to_string(words_.size()) + " given");
    }
}

// True for a value that came from a fallback as well.
bool option_values::given(std::string_view name) const {
    return values_.find(name) != values_.end();
}

// The throw is reached by an optional option that was left out, so ask given first.
const std::string& option_values::text(std::string_view name) const {
    const auto it = values_.find(name);
    if (it == values_.end()) throw usage_error(command_ + " needs --" + std::string(name));
    return it->second;
}

int option_values::integer(std::string_view name) const {
    // whole_number accepts a wider range than int, so int's limits are enforced here.
    return parse_number<int>(name, text(name));
}

std::uint64_t option_values::count(std::string_view name) const {
    return parse_number<std::uint64_t>(name, text(name));
}

double option_values::real(std::string_view name) const {
    return parse_number<double>(name, text(name));
}

// Follows the order of the specs, not of the command line, and writes out fallbacks too. A name in
// replaced has an effect only if its option is recorded and has a value.
std::string option_values::record(std::string_view program,
                                  const std::map<std::string, std::string>& replaced) const {
    std::string command = std::string(program) + " " + command_;
    for (const auto& spec : specs_) {
        if (!spec.recorded || !given(spec.name)) continue;
        const auto name = std::string(spec.name);
        const auto it = replaced.find(name);
        command += " --" + name + " " + (it != replaced.end() ? it->second : text(spec.name));
    }
    return command;
}

std::string aligned_rows(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::size_t width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.first.size());
    std::string text;
    // width is the longest left side, so the subtraction cannot go below zero. Beside "-h, --help"
    // with 10 characters, "--n VALUE" with 9 gets 3 spaces and the longer one 2.
    for (const auto& [left, right] : rows)
        text.append("  ").append(left).append(width - left.size() + 2, ' ').append(right) += '\n';
    return text;
}

std::string describe_options(std::span<const option_spec> specs) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& spec : specs) {
        auto what = std::string(spec.help);
        if (!spec.fallback.empty()) what += " (default " + std::string(spec.fallback) + ")";
        if (spec.optional) what += " (optional)";
        rows.emplace_back("--" + std::string(spec.name) + (spec.flag ? "" : " VALUE"), what);
    }
    // Added by hand because the constructor handles these two words without a spec.
    rows.emplace_back("-h, --help", "this help");
    return aligned_rows(rows);
}

}  // namespace wheelwright::command_line
