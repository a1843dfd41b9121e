// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tools/search/command_line.h"

namespace wheelwright::search {

// One subcommand of wheelwright-search: its name, a line of help, its options' help and what it
// does with the arguments after its name. It returns the exit status.
struct subcommand {
    std::string_view name;
    std::string_view summary;
    std::string (*usage)();
    int (*run)(std::span<const std::string> args);
    std::span<const option_spec> option_table = {};  // for the completion
};

// Every subcommand, in the order the overview lists them.
std::span<const subcommand> subcommands();

// Each subcommand's file defines its entry.
subcommand anneal_command();
subcommand complete_command();
subcommand derive_command();
subcommand record_command();
subcommand regenerate_command();
subcommand orbits_command();
subcommand parts_command();
subcommand plane_command();
subcommand campaign_command();
subcommand collect_command();

}  // namespace wheelwright::search
