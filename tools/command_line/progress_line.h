// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace wheelwright::command_line {

// One line of progress on a terminal, rewritten in place: work done of the total, the best size
// so far and the time since the start. When the stream is not a terminal (a log, a pipe, a test)
// nothing is written, so logs stay clean.
class progress_line {
  public:
    explicit progress_line(std::string what, int fd = 2);
    progress_line(const progress_line&) = delete;
    progress_line& operator=(const progress_line&) = delete;
    ~progress_line();

    // Shown at most a few times a second; the last call before finish() is drawn by it.
    void show(std::uint64_t done, std::uint64_t total, std::optional<std::size_t> best = {});
    // Removes the line, so that a message or the shell's prompt starts on a clean one.
    void clear();

    bool active() const { return active_; }

    static std::string text(std::string_view what, std::uint64_t done, std::uint64_t total,
                            std::optional<std::size_t> best, double seconds);

  private:
    using clock = std::chrono::steady_clock;
    void draw(const std::string& line);

    std::string what_;
    int fd_;
    bool active_;
    bool drawn_ = false;
    clock::time_point began_ = clock::now();
    clock::time_point last_{};
};

}  // namespace wheelwright::command_line
