// SPDX-License-Identifier: MIT
// wheelwright-search: the searches that build the wheel catalogue, one subcommand each.

#include <string>
#include <vector>

#include "tools/command_line/program.h"
#include "tools/search/subcommands.h"

// Copies the search subcommands into the command-line library's entries and lets its runner choose
// and run one; the runner's result becomes the exit status.
int main(int argc, char** argv) {
    using namespace wheelwright;
    std::vector<command_line::command_entry> commands;
    for (const auto& command : search::subcommands())
        commands.push_back(
            {command.name, "", command.summary, command.usage, command.run, command.option_table});
    const command_line::program info{
        "wheelwright-search", WHEELWRIGHT_VERSION,
        "The searches that build the wheel catalogue's data files, and the checks that rebuild\n"
        "them from the commands they record.",
        commands};
    // Starting at argv + 1 leaves out the program name, so the runner sees just the arguments.
    return command_line::run_program(info, std::vector<std::string>(argv + 1, argv + argc));
}
