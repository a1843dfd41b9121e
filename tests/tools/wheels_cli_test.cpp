// SPDX-License-Identifier: MIT
// wheelwright-wheels run as a program: each row a command line, where its output goes, and what
// must come back on standard output, on standard error and as exit status.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/command_line/testing/program_run.h"

namespace {

namespace fs = std::filesystem;
using namespace wheelwright;

// Starts the built program as a child process for each row of the table at the end and compares
// what comes back. A row's words go through with_dir, which puts in the real folder, then through
// WheelsCli::run, which captures both streams and the exit status; the test looks for the row's
// texts in them and adds rules that follow from the status alone. The rows share one folder of
// input files, dir_, made before the first row runs and deleted after the last, so a row that
// needs a new file also needs a line in SetUpTestSuite.
struct cli_case {
    const char* name;
    std::vector<std::string> args;  // "{dir}" stands for the folder of the test's files
    // 0 is success, 1 a failed check or output that could not be written, 2 misuse of the command
    // line. The test draws further checks from 0 and 2, so this is more than a number to compare.
    int status;
    std::string out_holds;  // "" checks nothing; "{dir}" as in args
    // "" looks for no particular text, yet status 0 still demands an empty standard error and
    // status 2 still demands the usage there.
    std::string err_holds;
    // Comes last and has a default, so that ordinary rows can leave it out.
    bool out_to_full_disk = false;
};

// GoogleTest picks this up by its name and signature, so a failing row is reported by its name and
// not as a dump of the struct's bytes.
void PrintTo(const cli_case& row, std::ostream* out) {
    *out << row.name;
}

// The status starts at -1, which no row expects, so a result that was never filled in cannot pass
// for a success.
struct run_result {
    int status = -1;
    std::string out;
    std::string err;
};

// Replaces each "{dir}", not just the first: the row that goes on past a missing file names the
// folder three times in its arguments and three times in its expected text.
std::string with_dir(std::string text, const std::string& dir) {
    for (auto at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}", at))
        text.replace(at, 5, dir);
    return text;
}

// Binary mode keeps the bytes as given, which the rows about odd bytes rely on. The stream is a
// temporary, so the file is flushed and closed before the function returns.
void write_file(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class WheelsCli : public testing::TestWithParam<cli_case> {
  protected:
    // Files no editor would save on purpose: they are made here, not kept in the repository.
    static void SetUpTestSuite() {
        // The process id keeps test processes that run at the same time out of each other's files.
        // It also gives a fresh folder, which copy_file needs, since by default it refuses a
        // target that exists.
        dir_ = fs::temp_directory_path() / ("wheels-cli-test-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        const fs::path wheels = WHEELWRIGHT_SOURCE_DIR "/engine/wheels";
        fs::copy_file(wheels / "2_5_09.wheels", dir_ / "2_5_09.wheels");
        fs::copy_file(wheels / "2_5_10.wheels", dir_ / "2_5_10.wheels");
        fs::copy_file(WHEELWRIGHT_SOURCE_DIR "/tests/engine/fixtures/holed_2_5_09.wheels",
                      dir_ / "holed.wheels");
        // The same two tickets that the show row expects for 2/5 with pool 9, so the byte-order
        // mark is what is wrong with bom.wheels.
        const std::string two_tickets = "tickets 2\n1 2 3 4 5\n1 2 3 6 7\n";
        write_file(dir_ / "pool_5.wheels", "wheel 2/5 5\ntickets 1\n1 2 3 4 5\n");
        write_file(dir_ / "pool_6.wheels", "wheel 2/5 6\ntickets 1\n1 2 3 4 5\n");
        write_file(dir_ / "bom.wheels", "\xEF\xBB\xBFwheel 2/5 9\n" + two_tickets);
        // 1 << 20 sevens make one token of 1048576 bytes, the size its row expects in the message
        // after the first 40 digits.
        write_file(dir_ / "huge_token.wheels", "wheel 2/5 9\ntickets 2\n1 2 3 4 5\n1 2 3 6 " +
                                                   std::string(1 << 20, '7') + "\n");
        // The length 6 is needed because the token holds a zero byte, at which a plain C string
        // would end. It counts 7, the zero byte, the escape byte, [, 2 and J; its row expects the
        // two control bytes back as \x00 and \x1b.
        write_file(dir_ / "control_bytes.wheels", "wheel 2/5 9\ntickets 2\n1 2 3 4 5\n1 2 3 6 " +
                                                      std::string("7\0\x1b[2J", 6) + "\n");
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }

    static run_result run(const std::vector<std::string>& args, bool out_to_full_disk) {
        // The program's own path is the first word, and the row's arguments follow it.
        std::vector<std::string> words{WHEELWRIGHT_WHEELS_CLI};
        for (const auto& a : args)
            words.push_back(with_dir(a, dir_.string()));
        // Each write to /dev/full fails with "No space left on device", the text that no_space
        // looks for, so no disk has to be filled.
        const auto result = command_line::testing::run_captured(
            words, out_to_full_disk ? "/dev/full" : std::string());
        return {result.status, result.out, result.err};
    }

    static inline fs::path dir_;
};

// Whatever a run prints is safe to show on a terminal: no byte of the file or the command line
// comes through raw, and a message (any line of standard error, a FAIL line of check) cuts a
// huge token.
void expect_printable(const std::string& text, const char* stream) {
    // Stricter than the terminal needs: tabs, carriage returns and bytes of 0x7f and above fail
    // too, so the output must be plain ASCII with newlines as its sole control character.
    const auto bad = std::find_if(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte != '\n' && (byte < 0x20 || byte >= 0x7f);
    });
    // The streamed part is evaluated only when the check fails, and then bad points at a real
    // byte; on success it is the end of the text and is not read.
    EXPECT_EQ(bad, text.end()) << stream << " holds byte " << int(*bad);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Ordinary lines of standard output may be long. The std::string makes this a comparison
        // of the text and not of two pointers.
        if (stream == std::string("stderr") || line.starts_with("FAIL")) {
            // 400 leaves room for the folder's path and the 40 bytes kept of a token, while an
            // uncut token of 100000 bytes is far over it.
            EXPECT_LT(line.size(), 400u) << stream << ": " << line.substr(0, 80) << "...";
        }
    }
}

TEST_P(WheelsCli, AnswersWithItsStatusAndOutput) {
    const auto& row = GetParam();
    const auto result = run(row.args, row.out_to_full_disk);
    EXPECT_EQ(result.status, row.status) << "stderr: " << result.err;
    if (!row.out_holds.empty()) {
        // A search within the output, so a row pins just the part it names. A newline at the end
        // of the expected text also pins where that line stops.
        EXPECT_NE(result.out.find(with_dir(row.out_holds, dir_.string())), std::string::npos)
            << "stdout: " << result.out.substr(0, 2000);
    }
    if (!row.err_holds.empty()) {
        EXPECT_NE(result.err.find(with_dir(row.err_holds, dir_.string())), std::string::npos)
            << "stderr: " << result.err;
    }
    // Misuse answers with the usage on standard error, and nothing on standard output.
    if (row.status == 2) {
        EXPECT_NE(result.err.find("Usage: wheelwright-wheels"), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
    // Status 1 has no rule of this kind, because a failed check reports on standard output and an
    // unwritable output on standard error.
    if (row.status == 0) {
        EXPECT_EQ(result.err, "");
    }
    expect_printable(result.out, "stdout");
    expect_printable(result.err, "stderr");
}

// The word COMMAND sets the general help apart from a single command's, which has the command's
// name in that place. The rule for status 2 searches for the shorter beginning that both share.
const std::string usage = "Usage: wheelwright-wheels COMMAND";
const std::string no_space = "cannot write the output: No space left on device";

// GoogleTest builds each test's name from the row's, so names must be unique and hold only
// letters, digits and underscores. The prize table can be checked by hand: 5 numbers drawn from a
// pool of 7 make 21 draws, and the ticket 1 2 3 4 5 misses at most two of them, so 3 or more is 21
// of 21. All 5 is one draw, and exactly 4 is 5 * 2 = 10 draws, so 4 or more is 11 of 21, or 1 in
// 1.9.
INSTANTIATE_TEST_SUITE_P(
    Rows, WheelsCli,
    testing::Values(
        // Help and version on standard output.
        cli_case{"help", {"--help"}, 0, usage, ""}, cli_case{"help_short", {"-h"}, 0, usage, ""},
        cli_case{"version", {"--version"}, 0, "wheelwright-wheels " WHEELWRIGHT_VERSION "\n", ""},
        cli_case{"help_for_a_command", {"help", "check"}, 0, "Usage: wheelwright-wheels check", ""},
        cli_case{"command_help", {"check", "--help"}, 0, "Usage: wheelwright-wheels check", ""},
        cli_case{"command_help_short", {"show", "-h"}, 0, "Usage: wheelwright-wheels show", ""},
        cli_case{"a_file_after_two_dashes",
                 {"check", "--", "{dir}/2_5_09.wheels"},
                 0,
                 "PASS {dir}/2_5_09.wheels",
                 ""},
        // Misuse: a message that says what is wrong.
        cli_case{"no_command", {}, 2, "", "no command given"},
        cli_case{"help_with_an_extra_word", {"--help", "extra"}, 2, "", "takes no word 'extra'"},
        cli_case{"version_with_an_extra_word", {"--version", "extra"}, 2, "", "takes no word"},
        cli_case{"help_for_an_unknown_command", {"help", "frob"}, 2, "", "unknown command 'frob'"},
        cli_case{"help_for_two_commands", {"help", "show", "draw"}, 2, "", "no word 'draw'"},
        cli_case{"an_unknown_option", {"check", "--frob"}, 2, "", "check has no option '--frob'"},
        cli_case{"an_unknown_top_option", {"--frob"}, 2, "", "no option '--frob'"},
        cli_case{"unknown_command", {"frob"}, 2, "", "unknown command 'frob'"},
        cli_case{"dump_with_an_argument", {"dump", "extra"}, 2, "", "dump takes no arguments"},
        cli_case{"show_without_a_pool", {"show", "2/5"}, 2, "", "show takes LABEL POOL"},
        cli_case{"pool_not_a_number",
                 {"show", "2/5", "seven"},
                 2,
                 "",
                 "pool size 'seven' is not a whole number"},
        cli_case{"key_outside_the_catalogue",
                 {"show", "4/5", "31"},
                 2,
                 "",
                 "the catalogue holds no wheel '4/5' with pool 31"},
        cli_case{"huge_command_word",
                 {std::string(100'000, 'x')},
                 2,
                 "",
                 "unknown command '" + std::string(40, 'x') + "...' (100000 bytes)"},
        cli_case{"control_bytes_in_a_label",
                 {"show", "2/5\x1b[2J", "9"},
                 2,
                 "",
                 "no wheel '2/5\\x1b[2J' with pool 9"},
        cli_case{"narrow_to_a_pool_outside_the_catalogue",
                 {"narrow", "{dir}/2_5_10.wheels", "6"},
                 2,
                 "",
                 "the new pool must be one of the catalogue's for 2/5 and smaller than 10"},
        // Output that cannot be written is a failure.
        cli_case{"dump_to_a_full_disk", {"dump"}, 1, "", no_space, true},
        cli_case{"show_to_a_full_disk", {"show", "2/5", "9"}, 1, "", no_space, true},
        cli_case{
            "narrow_to_a_full_disk", {"narrow", "{dir}/2_5_10.wheels", "9"}, 1, "", no_space, true},
        cli_case{"help_to_a_full_disk", {"--help"}, 1, "", no_space, true},
        cli_case{"command_help_to_a_full_disk", {"help", "show"}, 1, "", no_space, true},
        cli_case{"version_to_a_full_disk", {"--version"}, 1, "", no_space, true},
        // An input that never ends is refused by name, not read until memory runs out.
        cli_case{
            "check_an_endless_file", {"check", "/dev/zero"}, 1, "FAIL /dev/zero: larger than", ""},
        cli_case{"narrow_an_endless_file",
                 {"narrow", "/dev/zero", "9"},
                 1,
                 "",
                 "/dev/zero: larger than"},
        // The commands at work.
        cli_case{"show", {"show", "2/5", "9"}, 0, "1 2 3 4 5\n1 2 3 6 7\n", ""},
        // The one ticket of 2/5 with 7, worked by hand in wheel_odds_test.cpp.
        cli_case{"show_prints_the_odds",
                 {"show", "2/5", "7"},
                 0,
                 "# 2 or more on one ticket: 262621 of 5006386 draws, 1 in 19\n1 2 3 4 5\n",
                 ""},
        // Its prize table, as the options screen shows it, with the draws counted.
        cli_case{"show_prints_the_prize_table",
                 {"show", "2/5", "7"},
                 0,
                 "# If all five drawn are in your pool:\n"
                 "#   3 or more on one ticket: 1 in 1 (21 of 21)\n"
                 "#   4 or more on one ticket: 1 in 1.9 (11 of 21)\n"
                 "#   All 5 on one ticket: 1 in 21 (1 of 21)\n",
                 ""},
        cli_case{"draw", {"draw", "2/5", "9"}, 0, "Coupon no. 1/1\n", ""},
        cli_case{"dump", {"dump"}, 0, "2/5 9: 1 2 3 4 5; 1 2 3 6 7\n", ""},
        cli_case{"narrow", {"narrow", "{dir}/2_5_10.wheels", "9"}, 0, "wheel 2/5 9\n", ""},
        cli_case{"check_the_built_in_catalogue", {"check"}, 0, "PASS 4/5 30 (", ""},
        // check judges every file as the compiler does, and names the file.
        cli_case{"check_a_sound_file",
                 {"check", "{dir}/2_5_09.wheels"},
                 0,
                 "PASS {dir}/2_5_09.wheels: 2/5 9 (2 tickets)\n",
                 ""},
        cli_case{"check_a_hole",
                 {"check", "{dir}/holed.wheels"},
                 1,
                 "FAIL {dir}/holed.wheels:2: the wheel breaks its guarantee: draw 1 6 7 8 9 meets "
                 "no ticket in 2 positions\n",
                 ""},
        cli_case{"check_pool_5",
                 {"check", "{dir}/pool_5.wheels"},
                 1,
                 "FAIL {dir}/pool_5.wheels:1: the catalogue has no key 2/5 with pool 5",
                 ""},
        cli_case{"check_pool_6",
                 {"check", "{dir}/pool_6.wheels"},
                 1,
                 "FAIL {dir}/pool_6.wheels:1: the catalogue has no key 2/5 with pool 6",
                 ""},
        cli_case{"check_goes_on_past_a_missing_file",
                 {"check", "{dir}/absent.wheels", "{dir}/holed.wheels", "{dir}/2_5_09.wheels"},
                 1,
                 "FAIL {dir}/absent.wheels: cannot be read: No such file or directory\nFAIL "
                 "{dir}/holed.wheels:2: the wheel "
                 "breaks its guarantee: draw 1 6 7 8 9 meets no ticket in 2 positions\nPASS "
                 "{dir}/2_5_09.wheels: 2/5 9 (2 tickets)\n",
                 ""},
        cli_case{"check_a_byte_order_mark",
                 {"check", "{dir}/bom.wheels"},
                 1,
                 "FAIL {dir}/bom.wheels:1: the file begins with a UTF-8 byte-order mark",
                 ""},
        cli_case{"check_a_huge_token",
                 {"check", "{dir}/huge_token.wheels"},
                 1,
                 "bad token '" + std::string(40, '7') + "...' (1048576 bytes)",
                 ""},
        cli_case{"check_control_bytes",
                 {"check", "{dir}/control_bytes.wheels"},
                 1,
                 "bad token '7\\x00\\x1b[2J'",
                 ""}),
    [](const testing::TestParamInfo<cli_case>& row) { return std::string(row.param.name); });

}  // namespace
