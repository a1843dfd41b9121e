// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wheelwright::search {

// A mistake in how the program was called; main prints it with the usage and exits with 2.
struct usage_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One `--name value` option of a subcommand. A recorded option belongs to the command that
// rebuilds a wheel; the others (where to write, how much to print) do not change the wheel.
struct option_spec {
    std::string_view name;
    std::string_view fallback;  // empty: the option must be given, unless optional
    bool recorded = true;
    bool optional = false;
    std::string_view help;
    bool flag = false;  // given alone, without a value
};

// The options of one call, checked against the subcommand's specs.
class options {
  public:
    options(std::string_view subcommand, std::span<const option_spec> specs,
            std::span<const std::string> args);

    bool given(std::string_view name) const;
    const std::string& text(std::string_view name) const;
    int integer(std::string_view name) const;
    std::uint64_t count(std::string_view name) const;
    double real(std::string_view name) const;

    // "wheelwright-search SUBCOMMAND --name value ..." with every recorded option's value, in the
    // specs' order, defaults written out so that a later change of a default keeps old records
    // true; `replaced` overrides values (a run records the budget at which it found its wheel).
    std::string record(const std::map<std::string, std::string>& replaced = {}) const;

  private:
    std::string subcommand_;
    std::span<const option_spec> specs_;
    std::map<std::string, std::string, std::less<>> values_;
};

// The usage lines of a subcommand's options.
std::string describe_options(std::span<const option_spec> specs);

// Splits a recorded command into its words; records never quote.
std::vector<std::string> split_command(std::string_view command);

}  // namespace wheelwright::search
