// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wheelwright::search {

// A run of the COIN-OR branch-and-cut solver cbc on an LP text. cbc is optional: the orbit
// searches need it, nothing else does. It runs as a child process from an argument vector (no
// shell), on one thread and without a time limit, so that a rerun returns the same cover; a node
// limit bounds long runs the same way on every machine.
struct cbc_request {
    std::string lp_text;
    long long node_limit = 0;  // 0: search until optimal
    // A time limit makes the answer depend on the machine's speed: for exploring groups only,
    // never in a recorded command.
    int seconds = 0;
    std::string program = "cbc";
};

struct cbc_result {
    std::string status;  // cbc's first solution line, e.g. "Optimal - objective..."
    bool optimal = false;
    std::vector<std::uint32_t> chosen;  // columns x<c> at 1
};

// Reads cbc's solution file; nothing when it holds no solution. A line of a chosen column that
// names no column x<number> is an error that says where.
std::optional<cbc_result> parse_cbc_solution(const std::string& text);

// Throws std::runtime_error when cbc cannot be started or ends without a solution. The model,
// solution and log live in a private folder made by mkdtemp and removed afterwards.
cbc_result run_cbc(const cbc_request& request);

// Whether the cbc program can be run: a name with a slash as it is, a bare name on PATH.
bool cbc_available(const std::string& program = "cbc");

}  // namespace wheelwright::search
