/*
 * Turns a run description into a cbc command line, runs cbc as a child process and reads back the
 * solution file it leaves. run_cbc ties the steps together, and the model file and any start file
 * must be on disk before it is called. A cbc that cannot start or exits badly raises an exception,
 * while a missing, infeasible or unrecognised solution file comes back as an empty optional.
 */
#include "cbc_solver.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace orbit_cover_ilp {

// cbc carries out its words from left to right, so limits, start and extra settings must precede
// "solve", and "solu" must follow the solving step to have a result to write. A relaxation run
// ignores the time limit, threads, start and extra settings.
std::vector<std::string> cbc_arguments(const CbcRun& run) {
    std::vector<std::string> arguments = {"cbc", run.model_path};
    if (run.relaxation_only) {
        arguments.insert(arguments.end(), {"initialSolve"});
    } else {
        arguments.insert(arguments.end(), {"sec", std::to_string(run.seconds), "threads",
                                           std::to_string(run.threads)});
        if (!run.start_path.empty()) {
            arguments.insert(arguments.end(), {"mips", run.start_path});
        }
        arguments.insert(arguments.end(), run.extra.begin(), run.extra.end());
        arguments.push_back("solve");
    }
    arguments.insert(arguments.end(), {"solu", run.solution_path});
    return arguments;
}

void write_cbc_start(std::ostream& out, const std::vector<std::uint32_t>& chosen,
                     std::size_t tickets) {
    out << "Stopped on time - objective value " << tickets << '\n';
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        // The first field is only a running count; the column is told by its name, which is also
        // how parse_cbc_solution reads it.
        out << i << " x" << chosen[i] << " 1 0\n";
    }
}

namespace {

// The objective follows the words "objective value" on the status line.
double objective_of(const std::string& status) {
    const std::string key = "objective value";
    const auto at = status.find(key);
    return at == std::string::npos ? 0.0 : std::stod(status.substr(at + key.size()));
}

// cbc's progress goes to `log_path`, away from our own output.
void spawn_and_wait(const std::vector<std::string>& arguments, const std::string& log_path) {
    // These pointers borrow the strings' own buffers, so `arguments` must stay unchanged until the
    // spawn returns. The list has to end in a null pointer.
    std::vector<char*> argv;
    for (const auto& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error("cannot start cbc: " + std::string(std::strerror(error)));
    }
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR only means waiting
    // again.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            throw std::runtime_error("lost the cbc process");
        }
    }
    // Death by a signal counts as failure too, not just a non-zero exit code.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("cbc failed");
    }
}

}  // namespace

std::optional<CbcSolution> parse_cbc_solution(std::istream& in) {
    CbcSolution solution;
    if (!std::getline(in, solution.status) ||
        solution.status.find("objective value") == std::string::npos ||
        solution.status.find("Infeasible") != std::string::npos) {
        return std::nullopt;
    }
    solution.objective = objective_of(solution.status);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string first, name;
        double value = 0;
        fields >> first;
        if (first == "**") {  // cbc marks infeasible values, the index follows
            fields >> first;
        }
        // Lines that are not index, name and value of an x column are skipped. From "** 3 x17 1 0"
        // the marker and the 3 are dropped, and column 17 is chosen.
        if (!(fields >> name >> value) || name.size() < 2 || name[0] != 'x') {
            continue;
        }
        // The solver works in floating point, so a binary at 0.9999999 must still count as 1.
        if (value > 0.5) {
            solution.chosen.push_back(static_cast<std::uint32_t>(std::stoul(name.substr(1))));
        }
    }
    return solution;
}

std::optional<CbcSolution> run_cbc(const CbcRun& run) {
    // Without this, a run that writes no solution would be answered with the file of an earlier
    // run.
    std::remove(run.solution_path.c_str());
    spawn_and_wait(cbc_arguments(run), run.log_path);
    std::ifstream in(run.solution_path);
    if (!in) {
        return std::nullopt;
    }
    return parse_cbc_solution(in);
}

}  // namespace orbit_cover_ilp
