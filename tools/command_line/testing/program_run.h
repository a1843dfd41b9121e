// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace wheelwright::command_line::testing {

struct program_result {
    int status = -1;  // the exit status; -1 when the program did not exit by itself
    std::string out;  // empty when standard output went elsewhere
    std::string err;
};

// Runs a program (argv[0] a path) as a child with standard input from /dev/null and its two
// outputs captured; `out_path`, when given, receives standard output instead (e.g. /dev/full).
program_result run_captured(const std::vector<std::string>& argv, const std::string& out_path = {});

}  // namespace wheelwright::command_line::testing
