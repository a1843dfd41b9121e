// SPDX-License-Identifier: MIT
#include "tools/command_line/progress_line.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <string>

namespace wheelwright::command_line {
namespace {

std::string drain(int fd) {
    std::string text;
    char buffer[4096];
    const int flags = fcntl(fd, F_GETFL);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    for (ssize_t got = 0; (got = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    return text;
}

TEST(ProgressLine, ReadsAsDoneOfTotalBestAndElapsed) {
    EXPECT_EQ(progress_line::text("moves", 250, 1000, 42, 3725.4),
              "moves: 250 of 1000 (25%), best 42, 1:02:05");
    EXPECT_EQ(progress_line::text("records", 3, 9, std::nullopt, 0),
              "records: 3 of 9 (33%), 0:00:00");
}

TEST(ProgressLine, RewritesOneLineOnATerminalAndClearsIt) {
    int controller = -1, terminal = -1;
    ASSERT_EQ(openpty(&controller, &terminal, nullptr, nullptr, nullptr), 0);
    {
        progress_line shown("moves", terminal);
        EXPECT_TRUE(shown.active());
        shown.show(1, 2, 7);
        shown.show(2, 2, 6);  // the last one is drawn, however soon it comes
    }
    const auto seen = drain(controller);
    EXPECT_NE(seen.find("\r\x1b[Kmoves: 1 of 2 (50%), best 7"), std::string::npos) << seen;
    EXPECT_NE(seen.find("\r\x1b[Kmoves: 2 of 2 (100%), best 6"), std::string::npos) << seen;
    EXPECT_TRUE(seen.ends_with("\r\x1b[K")) << seen;
    EXPECT_EQ(seen.find('\n'), std::string::npos);
    close(controller);
    close(terminal);
}

TEST(ProgressLine, WritesNothingWhereNoTerminalReads) {
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    {
        progress_line shown("moves", pipe_ends[1]);
        EXPECT_FALSE(shown.active());
        shown.show(1, 2, 7);
        shown.show(2, 2, 6);
    }
    EXPECT_EQ(drain(pipe_ends[0]), "");
    close(pipe_ends[0]);
    close(pipe_ends[1]);
}

}  // namespace
}  // namespace wheelwright::command_line
