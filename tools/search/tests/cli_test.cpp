// SPDX-License-Identifier: MIT
// wheelwright-search run as a program: every misuse exits 2 with the subcommand's usage on
// standard error before any work, every failure at run time exits 1, help exits 0, and output
// that cannot be written is a failure.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/command_line/testing/program_run.h"

namespace {

namespace fs = std::filesystem;
using wheelwright::command_line::testing::run_captured;

// Runs the built program in child processes and checks its exit status, both output streams and
// the files it leaves. Most cases are rows of a table that one parameterised test runs; the rest
// need more than one run, a terminal, or an unusual output file. The fixtures share one private
// folder, made before a suite's first test and removed after its last, and "{dir}" in an argument
// or an expected message is replaced by its path just before use. A test that leaves files there
// must not disturb those after it.
struct cli_case {
    const char* name;
    std::vector<std::string> args;  // "{dir}" stands for the test's private folder
    int status;
    std::string err_holds;
    bool out_to_full_disk = false;
};

// GoogleTest picks this up to describe a row in its output; without it the struct would be shown
// as raw bytes.
void PrintTo(const cli_case& row, std::ostream* out) {
    *out << row.name;
}

// Reads to the end of the file, which for a pipe means until the writer closes it. A file that
// cannot be opened gives an empty string, so callers look for expected text and do not rely on an
// error.
std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary, closed at the end of the statement, so the text has left the buffer
// before the next step reads the file.
void write_file(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A private folder with a start wheel, group files of every fault and an empty catalogue folder.
class SearchCli : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The process id keeps test programs that run at the same time out of each other's folder.
        dir_ = fs::temp_directory_path() / ("search-cli-test-" + std::to_string(getpid()));
        fs::create_directories(dir_ / "empty");
        // copy_file throws when its target exists, so a second suite in this process can set up
        // only because TearDownTestSuite removed the folder.
        fs::copy_file(WHEELWRIGHT_SOURCE_DIR "/engine/wheels/4_5_20.wheels", dir_ / "start.wheels");
        fs::copy_file(WHEELWRIGHT_SOURCE_DIR "/engine/wheels/README.md", dir_ / "README.md");
        write_file(dir_ / "group_empty", "");
        write_file(dir_ / "group_junk", "# a cycle\nthis is no permutation\n");
        write_file(dir_ / "group_short", "2 3 1\n");
        // The third line is "1 1 3 4 .. 21": it has the right count of 21 images but names point 1
        // twice and point 2 never, so it gets past the length check and fails as a permutation.
        // The comment and the valid cycle before it make sure the reported line number counts
        // both.
        write_file(dir_ / "group_twice", "# ok\n" + pool_cycle(21) + "\n1 1" + tail(21) + "\n");
        std::string random(4096, '\0');
        // A fixed start and unsigned arithmetic, which wraps, give the same bytes on each run, so
        // a failure can be repeated. The byte is taken from bits 16 and up because the low bits of
        // such a generator repeat after few steps.
        unsigned state = 12345;
        for (auto& c : random) {
            state = state * 1103515245 + 12345;
            c = static_cast<char>(state >> 16);
        }
        write_file(dir_ / "group_random", random);
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }

    // Writes the cycle that sends each point to the next and the last to 1, as a line of images:
    // pool_cycle(4) is "2 3 4 1".
    static std::string pool_cycle(int points) {
        std::string line;
        for (int p = 2; p <= points; ++p)
            line += std::to_string(p) + " ";
        return line + "1";
    }
    // Gives the points from 3 up, each with a space before it so that the text can follow "1 1"
    // directly: tail(5) is " 3 4 5".
    static std::string tail(int points) {
        std::string line;
        for (int p = 3; p <= points; ++p)
            line += " " + std::to_string(p);
        return line;
    }

    // Replaces every "{dir}" mark. The search resumes at the start of the inserted path, so the
    // loop ends only as long as the path holds no such mark itself.
    static std::string with_dir(std::string text) {
        for (auto at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}", at))
            text.replace(at, 5, dir_.string());
        return text;
    }

    // Puts the program's path first and expands the marks in each argument. No shell is named in
    // the words, so an argument needs no quoting here.
    static wheelwright::command_line::testing::program_result run(
        const std::vector<std::string>& args, const std::string& out_path = {}) {
        std::vector<std::string> words{WHEELWRIGHT_SEARCH};
        for (const auto& a : args)
            words.push_back(with_dir(a));
        return run_captured(words, out_path);
    }

    // One folder for all fixtures derived from SearchCli; it is static because the suite's set-up
    // runs before any test object exists.
    static inline fs::path dir_;
};

// The parameter is added here and not in SearchCli, so that the plain TEST_F tests can go on using
// the base fixture.
class SearchCliRows : public SearchCli, public testing::WithParamInterface<cli_case> {};

TEST_P(SearchCliRows, AnswersWithItsStatus) {
    const auto& row = GetParam();
    // /dev/full opens normally but refuses each write with "no space left", which makes a failing
    // standard output repeatable without filling a disk.
    const auto result = run(row.args, row.out_to_full_disk ? "/dev/full" : "");
    EXPECT_EQ(result.status, row.status) << "stderr: " << result.err;
    EXPECT_NE(result.err.find(with_dir(row.err_holds)), std::string::npos)
        << "stderr: " << result.err;
    // Status 2 means misuse: the usage must be on standard error and standard output must be
    // empty. Failures with status 1 are not held to this.
    if (row.status == 2) {
        EXPECT_NE(result.err.find("Usage: wheelwright-search"), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
    // Nothing was written where a refused command would have written.
    EXPECT_FALSE(fs::exists(dir_ / "out.wheels")) << row.name;
    // If a row did write the file, removing it keeps the following rows from failing for the same
    // reason.
    fs::remove(dir_ / "out.wheels");
}

// The system's text for ENOSPC, the error that writing to /dev/full gives.
const std::string full = "No space left on device";
const std::string source_dir = WHEELWRIGHT_SOURCE_DIR;
// Complete as it stands, so in a row that appends one option, that option is what the program has
// to refuse.
const std::vector<std::string> anneal_2_5{"anneal",  "--label", "2/5",   "--pool",          "20",
                                          "--moves", "100000",  "--out", "{dir}/out.wheels"};

// Works on a copy, since the rows share the base arguments.
std::vector<std::string> anneal_with(std::vector<std::string> more) {
    auto args = anneal_2_5;
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The 2/2 design on 21 points by whole orbits of the group in one of the suite's group files.
std::vector<std::string> orbits_with_group(const std::string& file) {
    return {"orbits", "--label",         "2/2", "--pool", "21", "--group", "file:{dir}/" + file,
            "--out",  "{dir}/out.wheels"};
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SearchCliRows,
    testing::Values(
        cli_case{"help_with_an_extra_word", {"--help", "extra"}, 2, "takes no word 'extra'"},
        cli_case{"version_with_an_extra_word", {"--version", "extra"}, 2, "takes no word"},
        cli_case{"no_command", {}, 2, "no command given"},
        cli_case{"unknown_command", {"frob"}, 2, "unknown command 'frob'"},
        cli_case{"help_for_an_unknown_command", {"help", "frob"}, 2, "unknown command 'frob'"},
        cli_case{"unknown_option", anneal_with({"--colour", "red"}), 2, "no option '--colour'"},
        cli_case{"temperature_nan", anneal_with({"--temperature", "nan"}), 2, "--temperature"},
        cli_case{"temperature_negative", anneal_with({"--temperature=-1"}), 2, "not '-1'"},
        cli_case{"temperature_infinite", anneal_with({"--temperature", "inf"}), 2, "not 'inf'"},
        cli_case{"temperature_zero", anneal_with({"--temperature", "0"}), 2, "above 0"},
        cli_case{"tabu_negative", anneal_with({"--tabu", "-1"}), 2, "--tabu"},
        cli_case{"samples_zero", anneal_with({"--samples", "0"}), 2, "--samples"},
        cli_case{"seconds_negative", anneal_with({"--seconds", "-5"}), 2, "--seconds"},
        cli_case{"repair_neither_on_nor_off", anneal_with({"--repair", "maybe"}), 2, "on or off"},
        cli_case{"choice_unknown", anneal_with({"--choice", "worst"}), 2, "random or best"},
        cli_case{"flag_with_a_value", {"regenerate", "--quick=yes"}, 2, "takes no value"},
        cli_case{"pool_above_the_label",
                 {"anneal", "--label", "2/5", "--pool", "60", "--moves", "10", "--out",
                  "{dir}/out.wheels"},
                 2,
                 "a 2/5 pool is 7..59, not 60"},
        cli_case{"pool_above_a_4_5",
                 {"complete", "--label", "4/5", "--pool", "31", "--out", "{dir}/out.wheels"},
                 2,
                 "a 4/5 pool is 7..30"},
        cli_case{"part_pool_below_its_range",
                 {"complete", "--label", "2/3", "--pool", "4", "--out", "{dir}/out.wheels"},
                 2,
                 "a 2/3 pool is 5..59"},
        cli_case{"unknown_label",
                 {"complete", "--label", "9/5", "--pool", "20", "--out", "{dir}/out.wheels"},
                 2,
                 "unknown guarantee label"},
        cli_case{
            "derive_to_pool_4",
            {"derive", "--from", "{dir}/start.wheels", "--pool", "4", "--out", "{dir}/out.wheels"},
            2,
            "a 4/5 pool is 7..30, not 4"},
        cli_case{
            "derive_to_pool_60",
            {"derive", "--from", "{dir}/start.wheels", "--pool", "60", "--out", "{dir}/out.wheels"},
            2,
            "not 60"},
        cli_case{
            "derive_to_its_own_pool",
            {"derive", "--from", "{dir}/start.wheels", "--pool", "20", "--out", "{dir}/out.wheels"},
            2,
            "is the pool of"},
        cli_case{"regenerate_a_bogus_key",
                 {"regenerate", "--wheels", source_dir + "/engine/wheels", "--key", "bogus"},
                 2,
                 "names no"},
        cli_case{"regenerate_an_absent_key",
                 {"regenerate", "--wheels", source_dir + "/engine/wheels", "--key", "4/5:99"},
                 2,
                 "names no"},
        cli_case{"regenerate_no_jobs", {"regenerate", "--jobs", "0"}, 2, "--jobs"},
        cli_case{"regenerate_negative_jobs", {"regenerate", "--jobs", "-1"}, 2, "--jobs"},
        cli_case{"unknown_group",
                 {"orbits", "--label", "2/2", "--pool", "21", "--group", "frob:3", "--out",
                  "{dir}/out.wheels"},
                 2,
                 "--group: unknown group"},
        cli_case{"orbits_cooling_without_hot",
                 {"orbits", "--label", "2/2", "--pool", "21", "--group", "cyclic:21", "--moves",
                  "100", "--cold", "0.1", "--out", "{dir}/out.wheels"},
                 2,
                 "belong to --hot"},
        // Failures at run time.
        cli_case{"record_from_an_empty_folder",
                 {"record", "--wheels", "{dir}/empty", "--readme", "{dir}/README.md"},
                 1,
                 "holds no wheel files"},
        cli_case{"record_an_endless_readme",
                 {"record", "--wheels", source_dir + "/engine/wheels", "--readme", "/dev/full"},
                 1,
                 "/dev/full: larger than"},
        cli_case{"derive_from_an_endless_start",
                 {"derive", "--from", "/dev/zero", "--pool", "20", "--out", "{dir}/out.wheels"},
                 1,
                 "/dev/zero: larger than"},
        cli_case{"group_file_empty", orbits_with_group("group_empty"), 1,
                 "{dir}/group_empty: no generator"},
        cli_case{"group_file_junk", orbits_with_group("group_junk"), 1,
                 "{dir}/group_junk:2: 'this' is no point 1..21"},
        cli_case{"group_file_short", orbits_with_group("group_short"), 1,
                 "{dir}/group_short:1: 3 images, not 21"},
        cli_case{"group_file_not_a_permutation", orbits_with_group("group_twice"), 1,
                 "{dir}/group_twice:3: a point is the image of two"},
        cli_case{"group_file_random_bytes", orbits_with_group("group_random"), 1,
                 "{dir}/group_random:1:"},
        // Standard output that cannot be written.
        cli_case{"help_to_a_full_disk", {"help"}, 1, full, true},
        cli_case{"command_help_to_a_full_disk", {"help", "anneal"}, 1, full, true},
        cli_case{"version_to_a_full_disk", {"--version"}, 1, full, true},
        cli_case{"regenerate_to_a_full_disk",
                 {"regenerate", "--wheels", source_dir + "/tools/search/parts", "--key", "2/2:21"},
                 1,
                 full,
                 true},
        cli_case{"a_wheel_onto_a_full_device", {"plane", "--out", "/dev/full"}, 1, full},
        cli_case{
            "a_summary_to_a_full_disk", {"plane", "--out", "{dir}/plane.wheels"}, 1, full, true}),
    [](const testing::TestParamInfo<cli_case>& row) { return std::string(row.param.name); });

// Help that was asked for is a result, not an error: it goes to standard output and leaves
// standard error empty, in all five spellings.
TEST_F(SearchCli, HelpGoesToStandardOutputWithStatus0) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"-h"}, {"--help"}, {"help"}, {"help", "anneal"}, {"anneal", "--help"}}) {
        const auto result = run(args);
        EXPECT_EQ(result.status, 0) << args.front();
        EXPECT_NE(result.out.find("Usage: wheelwright-search"), std::string::npos);
        EXPECT_EQ(result.err, "");
    }
    EXPECT_EQ(run({"--version"}).out, "wheelwright-search " WHEELWRIGHT_VERSION "\n");
}

TEST_F(SearchCli, TakesOptionsWithAnEqualsSignAndWritesAWheelToStandardOutput) {
    const auto result = run({"plane", "--order=4", "--out", "-"});
    EXPECT_EQ(result.status, 0) << result.err;
    // The recorded command has the option in one form, "--order 4", although it was given as
    // --order=4, and --out is not part of it. Order 4 means 4*4 + 4 + 1 = 21 points.
    EXPECT_NE(result.out.find("# command: wheelwright-search plane --order 4\nwheel 2/2 21\n"),
              std::string::npos)
        << result.out;
}

TEST_F(SearchCli, UsesACbcNamedByItsPath) {
    // The test needs cbc at this very path, so finding it elsewhere on PATH would not do.
    if (access("/usr/bin/cbc", X_OK) != 0) GTEST_SKIP() << "cbc is not installed";
    const auto result = run({"orbits", "--label", "2/2", "--pool", "21", "--group", "cyclic:21",
                             "--cbc", "/usr/bin/cbc", "--out", "{dir}/cbc.wheels"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(read_all(dir_ / "cbc.wheels").find("wheel 2/2 21"), std::string::npos);
    // A solver that is missing counts as a failure at run time, hence status 1 and not the 2 of a
    // misused option.
    const auto missing = run({"orbits", "--label", "2/2", "--pool", "21", "--group", "cyclic:21",
                              "--cbc", "{dir}/no-such-cbc", "--out", "{dir}/cbc.wheels"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("no-such-cbc cannot be run"), std::string::npos) << missing.err;
}

TEST_F(SearchCli, RecordFromAnEmptyFolderLeavesTheReadmeAsItWas) {
    const auto before = read_all(dir_ / "README.md");
    // The result is dropped on purpose: the row record_from_an_empty_folder checks the status and
    // message, and this test looks only at the file.
    run({"record", "--wheels", "{dir}/empty", "--readme", "{dir}/README.md"});
    EXPECT_EQ(read_all(dir_ / "README.md"), before);
}

TEST_F(SearchCli, PrintsNoProgressWhenStandardErrorIsNoTerminal) {
    const auto result =
        run({"regenerate", "--wheels", source_dir + "/tools/search/parts", "--key", "2/2:21"});
    EXPECT_EQ(result.status, 0) << result.err;
    // Comparing the whole of standard error, not searching in it, is what would expose a stray
    // progress line or escape sequence.
    EXPECT_EQ(result.err, "2/2:21: identical\n");
}

// On a terminal a long run shows one line of progress, rewritten in place and cleared at the end.
TEST_F(SearchCli, ShowsProgressOnATerminal) {
    int controller = -1;
    // The child gets the new pseudo-terminal as its standard input, output and error; what it
    // writes there is read from `controller`.
    const pid_t child = forkpty(&controller, nullptr, nullptr, nullptr);
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Standard output goes to a file, so only standard error is the terminal's.
        const auto out = with_dir("{dir}/progress.out");
        const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 1);
        const std::string program = WHEELWRIGHT_SEARCH, wheel = with_dir("{dir}/progress.wheels");
        // The argument list is variadic, so the end marker is cast: a bare null constant might not
        // be passed as a pointer.
        execl(program.c_str(), program.c_str(), "anneal", "--label", "3/5", "--pool", "16",
              "--moves", "200000", "--out", wheel.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit skips the exit handlers and buffers copied from the
        // test program, and the status makes the parent's check fail.
        _exit(127);
    }
    std::string seen;
    char buffer[4096];
    // On Linux the read fails with EIO once the child has closed its side, so the loop takes an
    // error as the end, just like 0.
    for (ssize_t got = 0; (got = read(controller, buffer, sizeof buffer)) > 0;)
        seen.append(buffer, static_cast<std::size_t>(got));
    int status = 0;
    // Waiting comes after the reading: a child whose terminal buffer is full would block, and
    // neither process would go on.
    waitpid(child, &status, 0);
    close(controller);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << seen;
    // Carriage return and "erase to end of line" come before the text, which is how the line is
    // rewritten in place.
    EXPECT_NE(seen.find("\r\x1b[K3/5 16 moves: 0 of 200000 (0%)"), std::string::npos) << seen;
    EXPECT_NE(seen.find(", best "), std::string::npos) << seen;
    // Standard output went to the file, so an escape character there would mean that progress
    // leaked into the wrong stream.
    EXPECT_EQ(read_all(dir_ / "progress.out").find('\x1b'), std::string::npos);
}

// --out never turns what is not a regular file into one: a pipe and a device are written in
// place, a link's target is replaced and the link stays.
class SearchOut : public SearchCli {
  protected:
    // Leaves --order at its default, which the tests below expect to give the wheel 2/2 21. A
    // failed run is noted but does not stop the caller, so its own checks still run.
    static std::string plane_to(const fs::path& out) {
        const auto result = run({"plane", "--out", out.string()});
        EXPECT_EQ(result.status, 0) << result.err;
        return result.err;
    }
};

TEST_F(SearchOut, WritesIntoAPipe) {
    const auto fifo = dir_ / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    // Opening a pipe blocks until the other end is opened too, so the reader needs its own thread;
    // reading first in this one would never return.
    std::thread reader([&] { received = read_all(fifo); });
    plane_to(fifo);
    // `received` may be looked at only after the join, when the reader has met the end of the
    // stream and finished its assignment.
    reader.join();
    // Still a pipe, so the program wrote into it and did not rename a new file over it.
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_NE(received.find("wheel 2/2 21\ntickets 21\n"), std::string::npos);
    fs::remove(fifo);
}

TEST_F(SearchOut, ReplacesTheTargetOfALinkAndKeepsTheLink) {
    fs::create_directories(dir_ / "elsewhere");
    const auto target = dir_ / "elsewhere" / "target.wheels";
    write_file(target, "old\n");
    const auto link = dir_ / "link.wheels";
    // A relative target is resolved from the link's own folder, not the working directory, so the
    // program has to follow it from there.
    fs::create_symlink("elsewhere/target.wheels", link);
    plane_to(link);
    // symlink_status looks at the link itself; plain status would follow it and report the regular
    // file.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_NE(read_all(target).find("wheel 2/2 21"), std::string::npos);
    // Exactly one entry shows that no temporary file stayed behind beside the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "elsewhere"), fs::directory_iterator()),
              1);
    fs::remove(link);
}

TEST_F(SearchOut, WritesIntoACharacterDevice) {
    if (geteuid() != 0) GTEST_SKIP() << "mknod needs root";
    const auto device = dir_ / "null";
    // Major 1, minor 3 is Linux's null device. A private node in the test folder keeps the real
    // /dev/null out of danger should the program replace its output file.
    ASSERT_EQ(mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)), 0);
    plane_to(device);
    struct stat status {};
    ASSERT_EQ(stat(device.c_str(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    fs::remove(device);
}

TEST_F(SearchOut, ReplacesARegularFileWhole) {
    const auto file = dir_ / "regular.wheels";
    write_file(file, "old\n");
    // With the usual umask of 022 a new file would be 0644, so finding 0640 afterwards shows that
    // the old file's mode was carried over.
    chmod(file.c_str(), 0640);
    plane_to(file);
    EXPECT_NE(read_all(file).find("wheel 2/2 21"), std::string::npos);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
    fs::remove(file);
}

}  // namespace
