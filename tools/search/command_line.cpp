// SPDX-License-Identifier: MIT
#include "tools/search/command_line.h"

#include <charconv>
#include <vector>

namespace wheelwright::search {
namespace {

template <typename Number>
Number parse_number(std::string_view name, const std::string& text) {
    Number value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) {
        throw usage_error("--" + std::string(name) + " '" + text + "' is not a number");
    }
    return value;
}

}  // namespace

options::options(std::string_view subcommand, std::span<const option_spec> specs,
                 std::span<const std::string> args)
    : subcommand_(subcommand), specs_(specs) {
    for (std::size_t i = 0; i < args.size();) {
        const auto& word = args[i++];
        if (!word.starts_with("--")) throw usage_error("expected an option, not '" + word + "'");
        const auto name = word.substr(2);
        const option_spec* spec = nullptr;
        for (const auto& candidate : specs) {
            if (candidate.name == name) spec = &candidate;
        }
        if (!spec) throw usage_error(subcommand_ + " has no option " + word);
        if (!spec->flag && i >= args.size()) throw usage_error(word + " needs a value");
        const auto value = spec->flag ? std::string("on") : args[i++];
        if (!values_.emplace(name, value).second) throw usage_error(word + " is given twice");
    }
    for (const auto& spec : specs) {
        if (values_.contains(spec.name)) continue;
        if (!spec.fallback.empty()) {
            values_.emplace(spec.name, spec.fallback);
        } else if (!spec.optional) {
            throw usage_error(subcommand_ + " needs --" + std::string(spec.name));
        }
    }
}

bool options::given(std::string_view name) const {
    return values_.find(name) != values_.end();
}

const std::string& options::text(std::string_view name) const {
    const auto it = values_.find(name);
    if (it == values_.end()) throw usage_error(subcommand_ + " needs --" + std::string(name));
    return it->second;
}

int options::integer(std::string_view name) const {
    return parse_number<int>(name, text(name));
}

std::uint64_t options::count(std::string_view name) const {
    return parse_number<std::uint64_t>(name, text(name));
}

double options::real(std::string_view name) const {
    return parse_number<double>(name, text(name));
}

std::string options::record(const std::map<std::string, std::string>& replaced) const {
    std::string command = "wheelwright-search " + subcommand_;
    for (const auto& spec : specs_) {
        if (!spec.recorded || !given(spec.name)) continue;
        const auto name = std::string(spec.name);
        const auto it = replaced.find(name);
        command += " --" + name + " " + (it != replaced.end() ? it->second : text(spec.name));
    }
    return command;
}

std::string describe_options(std::span<const option_spec> specs) {
    std::string text;
    for (const auto& spec : specs) {
        text += "  --" + std::string(spec.name) + "  " + std::string(spec.help);
        if (!spec.fallback.empty()) text += " (default " + std::string(spec.fallback) + ")";
        if (spec.optional) text += " (optional)";
        text += '\n';
    }
    return text;
}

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
