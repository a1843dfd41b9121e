// SPDX-License-Identifier: MIT
#include "tools/search/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

// Starts helper programs, waits for them and gives them a scratch folder that goes away with its
// private_folder object. start_child returns as soon as the child is spawned, so the caller passes
// the pid on to wait_for_child, which reaps the child and reports how it ended. Failing to make
// the folder, spawn or wait throws std::runtime_error.
extern char** environ;

namespace wheelwright::search {

private_folder::private_folder(const std::string& purpose) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base && *base ? base : "/tmp") + "/wheelwright-" + purpose + "-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern holds the real folder name only after this
    // call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

private_folder::~private_folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

pid_t start_child(const std::vector<std::string>& arguments, const std::string& log_path) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const auto& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // The actions run in order: descriptor 1 must already be the log when 2 is duplicated from it.
    // Sharing one open file keeps the two streams from overwriting each other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t child = 0;
    const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) throw std::runtime_error("cannot start " + arguments[0]);
    return child;
}

child_exit wait_for_child(pid_t pid) {
    int status = 0;
    pid_t ended = 0;
    // A signal can interrupt the wait with EINTR, and only that is retried.
    while ((ended = waitpid(pid, &status, 0)) < 0) {
        if (errno != EINTR) throw std::runtime_error("lost a child process");
    }
    return {ended, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

std::string own_program_path() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) throw std::runtime_error("cannot find the program's own path");
    return path.string();
}

}  // namespace wheelwright::search
