// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wheelwright::command_line {

// A mistake in how the program was called: the program prints it with the command's usage on
// standard error and exits with 2.
struct usage_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// `--help` or `-h` among a command's words: its help goes to standard output, exit 0.
struct help_request {};

// Judges one value before the command does any work; throws usage_error naming the option.
using value_check = void (*)(std::string_view name, const std::string& value);

// One `--name value` (or `--name=value`) option of a command. A recorded option belongs to the
// command that rebuilds a result; the others (where to write, how much to print) do not change it.
struct option_spec {
    std::string_view name;
    std::string_view fallback;  // empty: the option must be given, unless optional
    bool recorded = true;
    bool optional = false;
    std::string_view help;
    bool flag = false;  // given alone, without a value
    value_check check = nullptr;
};

// The value checks of the option tables.
void whole_number(std::string_view name, const std::string& value);
void non_negative_whole(std::string_view name, const std::string& value);
void positive_whole(std::string_view name, const std::string& value);
void positive_real(std::string_view name, const std::string& value);      // finite, > 0
void non_negative_real(std::string_view name, const std::string& value);  // finite, >= 0
void on_or_off(std::string_view name, const std::string& value);

// The words of one call of a command, checked against its option table: options in any order,
// each at most once, every value judged by its check; words that are not options (at most
// `most_words`, and after "--" whatever they look like) are kept in order.
class option_values {
  public:
    option_values(std::string_view command, std::span<const option_spec> specs,
                  std::span<const std::string> args, std::size_t fewest_words = 0,
                  std::size_t most_words = 0);

    bool given(std::string_view name) const;
    const std::string& text(std::string_view name) const;
    int integer(std::string_view name) const;
    std::uint64_t count(std::string_view name) const;
    double real(std::string_view name) const;
    const std::vector<std::string>& words() const { return words_; }

    // "PROGRAM COMMAND --name value ..." with every recorded option's value, in the table's
    // order, defaults written out so that a later change of a default keeps old records true;
    // `replaced` overrides values.
    std::string record(std::string_view program,
                       const std::map<std::string, std::string>& replaced = {}) const;

    std::string_view command() const { return command_; }

  private:
    std::string command_;
    std::span<const option_spec> specs_;
    std::map<std::string, std::string, std::less<>> values_;
    std::vector<std::string> words_;
};

// The option lines of a help text, their descriptions in one column.
std::string describe_options(std::span<const option_spec> specs);

// Two columns, the second starting where the longest left entry (plus a gap) ends.
std::string aligned_rows(const std::vector<std::pair<std::string, std::string>>& rows);

}  // namespace wheelwright::command_line
