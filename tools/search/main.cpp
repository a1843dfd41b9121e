// SPDX-License-Identifier: MIT
// wheelwright-search: the searches that build the wheel catalogue, one subcommand each.

#include <iostream>
#include <string>
#include <vector>

#include "tools/search/command_line.h"
#include "tools/search/subcommands.h"
#include "tools/search/wheel_io.h"

namespace {

using namespace wheelwright::search;

void print_overview(std::ostream& out) {
    out << "usage: wheelwright-search SUBCOMMAND --option value ...\n"
           "       wheelwright-search help SUBCOMMAND\n\n";
    for (const auto& command : subcommands())
        out << "  " << command.name << "  " << command.summary << '\n';
}

const subcommand* find_subcommand(std::string_view name) {
    for (const auto& command : subcommands()) {
        if (command.name == name) return &command;
    }
    return nullptr;
}

int help(const std::vector<std::string>& args) {
    if (args.size() < 2) {
        print_overview(std::cout);
        return 0;
    }
    const auto* command = find_subcommand(args[1]);
    if (!command) throw usage_error("no subcommand '" + args[1] + "'");
    std::cout << "wheelwright-search " << command->name << ": " << command->summary << "\n"
              << command->usage();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.empty()) throw usage_error("no subcommand given");
        if (args[0] == "help" || args[0] == "--help") return help(args);
        const auto* command = find_subcommand(args[0]);
        if (!command) throw usage_error("no subcommand '" + args[0] + "'");
        return command->run(std::span(args).subspan(1));
    } catch (const usage_error& e) {
        std::cerr << "wheelwright-search: " << e.what() << "\n\n";
        print_overview(std::cerr);
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "wheelwright-search: " << e.what() << '\n';
        return 1;
    }
}
