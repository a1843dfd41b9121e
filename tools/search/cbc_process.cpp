// SPDX-License-Identifier: MIT
#include "tools/search/cbc_process.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/search/child_process.h"
#include "tools/search/wheel_io.h"

namespace wheelwright::search {

// Hands a model to the cbc solver as a child process and turns its solution file into the list of
// chosen columns. run_cbc writes the model to a folder of its own, starts the program, waits for
// it and only then has parse_cbc_solution read the outcome; a missing file, a non-zero exit and a
// status without a solution all end in the same exception, with part of the log attached.
// cbc_available is a separate check that the program can be executed at all.
std::optional<cbc_result> parse_cbc_solution(const std::string& text) {
    std::istringstream in(text);
    cbc_result result;
    if (!std::getline(in, result.status)) return std::nullopt;
    if (result.status.starts_with("Infeasible") ||
        result.status.find("no solution") != std::string::npos)
        return std::nullopt;
    // A solution under another status, such as a run stopped by a limit, is still returned, but
    // with optimal false.
    result.optimal = result.status.starts_with("Optimal");
    std::string line;
    for (int number = 2; std::getline(in, line); ++number) {
        // "   index name value reduced-cost", sometimes with a leading "**" for infeasibilities.
        std::istringstream words(line);
        std::string first, name;
        double value = 0;
        words >> first;
        if (first == "**") words >> first;
        if (!(words >> name >> value)) continue;
        // The solver works in floating point, so a chosen column may read 0.9999999 and an
        // unchosen one 1e-9; the middle separates them.
        if (value < 0.5) continue;
        std::uint32_t column = 0;
        // A name read by >> has at least one character, so substr(1) is in range. "x12" gives
        // column 12, while "x" leaves no digits and "x12a" leaves a letter over, and both are
        // refused below.
        const auto digits = std::string_view(name).substr(1);
        const auto [end, ec] =
            std::from_chars(digits.data(), digits.data() + digits.size(), column);
        if (name.size() < 2 || name[0] != 'x' || ec != std::errc{} ||
            end != digits.data() + digits.size()) {
            throw std::runtime_error("cbc's solution, line " + std::to_string(number) +
                                     ": expected a column x<number>, found '" + name.substr(0, 40) +
                                     "'");
        }
        result.chosen.push_back(column);
    }
    return result;
}

cbc_result run_cbc(const cbc_request& request) {
    const private_folder folder("cbc");
    const auto model = folder.file("model.lp");
    const auto solution = folder.file("solution.txt");
    const auto log = folder.file("cbc.log");
    {
        // The inner block closes the stream before the child starts, so no part of the model is
        // left in the buffer when cbc opens the file.
        std::ofstream out(model);
        out << request.lp_text;
        if (!out) throw std::runtime_error("cannot write the model for cbc");
    }
    // cbc carries out its arguments from left to right, so thread count and limits must come
    // before "solve", and "solution" after it. A limit of zero is not passed on at all.
    std::vector<std::string> arguments{request.program, model, "threads", "1"};
    if (request.node_limit > 0) {
        arguments.insert(arguments.end(), {"maxNodes", std::to_string(request.node_limit)});
    }
    if (request.seconds > 0) {
        arguments.insert(arguments.end(), {"seconds", std::to_string(request.seconds)});
    }
    arguments.insert(arguments.end(), {"solve", "solution", solution});
    const int status = wait_for_child(start_child(arguments, log)).status;
    const auto result =
        std::filesystem::exists(solution) ? parse_cbc_solution(read_text(solution)) : std::nullopt;
    // Both conditions count: a solution left by a run that exited with an error is not used. The
    // message holds at most the first 2000 characters of the log.
    if (status != 0 || !result) {
        throw std::runtime_error("cbc found no cover (exit " + std::to_string(status) +
                                 "): " + read_text(log).substr(0, 2000));
    }
    return *result;
}

bool cbc_available(const std::string& program) {
    // A name with a slash is a path, as a shell takes it; a bare name is looked up on PATH.
    if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::istringstream folders(path);
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // Appends to folder in place, which is fine because the next getline overwrites it. With
        // PATH "/usr/bin:/bin" and "cbc" it tries "/usr/bin/cbc", then "/bin/cbc"; empty entries
        // are skipped.
        if (!folder.empty() && access(folder.append("/").append(program).c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

}  // namespace wheelwright::search
