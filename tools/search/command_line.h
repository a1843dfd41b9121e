// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/command_line/options.h"

namespace wheelwright::search {

// A mistake in how the program was called: exit 2, with the subcommand's usage.
using command_line::usage_error;

// One `--name value` option of a subcommand (see tools/command_line/options.h); its check, when
// set, judges the value before the subcommand does any work.
using command_line::describe_options;
using command_line::option_spec;

// The value checks the option tables use.
using command_line::non_negative_real;
using command_line::non_negative_whole;
using command_line::on_or_off;
using command_line::positive_real;
using command_line::positive_whole;
using command_line::whole_number;

// The options of one call, checked against the subcommand's specs.
class options : public command_line::option_values {
  public:
    options(std::string_view subcommand, std::span<const option_spec> specs,
            std::span<const std::string> args)
        : option_values(subcommand, specs, args) {}

    // "wheelwright-search SUBCOMMAND --name value ..." with every recorded option's value, in the
    // specs' order, defaults written out so that a later change of a default keeps old records
    // true; `replaced` overrides values (a run records the budget at which it found its wheel).
    std::string record(const std::map<std::string, std::string>& replaced = {}) const {
        return option_values::record("wheelwright-search", replaced);
    }
};

// Splits a recorded command into its words; records never quote.
std::vector<std::string> split_command(std::string_view command);

}  // namespace wheelwright::search
