// Runs the COIN-OR CBC solver on a model file, as a child process with an argument vector.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace orbit_cover_ilp {

struct CbcRun {
    std::string model_path;     // a CPLEX LP file
    std::string solution_path;  // where cbc writes its solution
    std::string log_path;       // cbc's progress report
    int seconds = 600;
    int threads = 1;
    bool relaxation_only = false;    // solve the LP relaxation: a lower bound for the group
    std::string start_path;          // a known cover, in cbc's own solution format; empty for none
    std::vector<std::string> extra;  // more cbc settings, e.g. {"proximity", "on"}, before solving
};

struct CbcSolution {
    std::string status;                 // cbc's first line, e.g. "Stopped on time - ..."
    double objective = 0;               // as cbc reports it
    std::vector<std::uint32_t> chosen;  // columns x<c> at 1
};

std::vector<std::string> cbc_arguments(const CbcRun& run);

// A cover of `tickets` tickets as cbc reads a start: its solution format.
void write_cbc_start(std::ostream& out, const std::vector<std::uint32_t>& chosen,
                     std::size_t tickets);

// Reads cbc's "solu" file; nothing when it holds no solution.
std::optional<CbcSolution> parse_cbc_solution(std::istream& in);

// Throws std::runtime_error when cbc cannot be started or fails.
std::optional<CbcSolution> run_cbc(const CbcRun& run);

}  // namespace orbit_cover_ilp
