// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace wheelwright::search {

// A folder of our own under $TMPDIR (or /tmp), made by mkdtemp and removed however the run ends.
class private_folder {
  public:
    explicit private_folder(const std::string& purpose);
    ~private_folder();
    private_folder(const private_folder&) = delete;
    private_folder& operator=(const private_folder&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

// Starts a program from an argument vector (no shell: nothing in the arguments is interpreted),
// found on PATH when it has no slash, with standard input from /dev/null and standard output
// and error into log_path. Throws std::runtime_error when it cannot be started.
pid_t start_child(const std::vector<std::string>& arguments, const std::string& log_path);

// Waits for one child: its pid and exit status (-1 when it did not exit normally).
struct child_exit {
    pid_t pid = 0;
    int status = 0;
};
child_exit wait_for_child(pid_t pid);  // pid -1: any child

// The running program's own path, to start further copies of it.
std::string own_program_path();

}  // namespace wheelwright::search
