// SPDX-License-Identifier: MIT
#include "tools/command_line/testing/program_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

// Runs a program as a child process for tests and hands back its exit status and outputs. The
// child writes into files in a fresh temporary folder, which are read after it has ended, so large
// output cannot block it as a full pipe would. The child inherits this process's environment
// through environ.
extern char** environ;

namespace wheelwright::command_line::testing {
namespace {

// A file that cannot be opened gives an empty string, so a program that never started yields empty
// outputs.
std::string read_all(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

program_result run_captured(const std::vector<std::string>& argv, const std::string& out_path) {
    std::string folder = (std::filesystem::temp_directory_path() / "program-run-XXXXXX").string();
    if (!mkdtemp(folder.data())) return {};
    const auto out_file = folder + "/stdout", err_file = folder + "/stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1,
                                     out_path.empty() ? out_file.c_str() : out_path.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // The argument array needs writable char pointers, so the words are copied. The pointers lead
    // into these copies, which must stay unchanged until the spawn.
    std::vector<std::string> words = argv;
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (auto& w : words)
        pointers.push_back(w.data());
    pointers.push_back(nullptr);
    program_result result;
    pid_t pid = 0;
    if (posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A child ended by a signal has no exit status and is reported as -1.
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    if (out_path.empty()) result.out = read_all(out_file);
    result.err = read_all(err_file);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}

}  // namespace wheelwright::command_line::testing
