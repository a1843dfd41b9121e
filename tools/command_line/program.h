// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tools/command_line/options.h"

namespace wheelwright::command_line {

// One subcommand: its name, the words it takes besides options as the usage shows them (e.g.
// "LABEL POOL"), one line of summary, its help body (option lines, notes), its option table (for
// the completion) and what it does with the words after its name; run returns the exit status.
struct command_entry {
    std::string_view name;
    std::string_view form;
    std::string_view summary;
    std::string (*help)();
    int (*run)(std::span<const std::string> args);
    std::span<const option_spec> options = {};
    bool takes_files = false;  // its words are file names (for the completion)
};

// A program of subcommands. Its command line: `-h`/`--help` and `--version` alone, `help` or
// `help COMMAND`, `COMMAND --help`, or `COMMAND WORDS...`; for the build, `--help-all` (the
// manual page's source) and `--completion bash`. Exit status: 0 done or help given,
// 1 a failure at run time or output that could not be written, 2 a misused command line with the
// usage on standard error.
struct program {
    std::string_view name;
    std::string_view version;
    std::string_view summary;
    std::span<const command_entry> commands;
    std::string_view notes = {};  // closing lines of the overview
};

int run_program(const program& info, std::span<const std::string> args);

// The overview `--help` prints, and one command's help.
std::string overview(const program& info);
std::string command_help(const program& info, const command_entry& command);

// The overview and then every command's help: the source of the manual page.
std::string full_help(const program& info);

// A bash completion script for the program's commands and options.
std::string bash_completion(const program& info);

}  // namespace wheelwright::command_line
