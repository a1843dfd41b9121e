// SPDX-License-Identifier: MIT
#include "tools/command_line/progress_line.h"

#include <unistd.h>

#include <cstdio>

namespace wheelwright::command_line {

// Keeps one status line on a terminal, timed from construction. show() decides whether a redraw is
// due, text() builds the line without touching any state, and draw() writes it and remembers
// whether anything is on screen. clear() uses that memory to erase only a line that is there, and
// the destructor calls it.
progress_line::progress_line(std::string what, int fd)
    : what_(std::move(what)), fd_(fd), active_(::isatty(fd) == 1) {}

progress_line::~progress_line() {
    clear();
}

// Seconds are cut to whole ones, and a total of 0 leaves out the percentage, avoiding a division
// by zero. For 1 of 4, best 7 and 3661.9 seconds the line ends "1 of 4 (25%), best 7, 1:01:01".
std::string progress_line::text(std::string_view what, std::uint64_t done, std::uint64_t total,
                                std::optional<std::size_t> best, double seconds) {
    char percent[16] = "";
    if (total > 0)
        std::snprintf(percent, sizeof percent, " (%.0f%%)",
                      100.0 * static_cast<double>(done) / static_cast<double>(total));
    const auto whole = static_cast<long long>(seconds);
    char elapsed[32];
    std::snprintf(elapsed, sizeof elapsed, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                  whole % 60);
    std::string line =
        std::string(what) + ": " + std::to_string(done) + " of " + std::to_string(total) + percent;
    if (best) line += ", best " + std::to_string(*best);
    return line + ", " + elapsed;
}

void progress_line::show(std::uint64_t done, std::uint64_t total, std::optional<std::size_t> best) {
    if (!active_) return;
    const auto now = clock::now();
    // The first call and any with done at or past total skip the 200 ms wait, so the final count
    // is not lost.
    if (drawn_ && now - last_ < std::chrono::milliseconds(200) && done < total) return;
    last_ = now;
    draw(text(what_, done, total, best, std::chrono::duration<double>(now - began_).count()));
}

void progress_line::clear() {
    if (!active_ || !drawn_) return;
    draw("");
    drawn_ = false;
}

void progress_line::draw(const std::string& line) {
    // Carriage return and "erase to the end of the line": the new text replaces the old.
    const auto out = "\r\x1b[K" + line;
    // A terminal that cannot take the line loses only the progress, never the work.
    [[maybe_unused]] const auto written = ::write(fd_, out.data(), out.size());
    drawn_ = !line.empty();
}

}  // namespace wheelwright::command_line
