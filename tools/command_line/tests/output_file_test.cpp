// SPDX-License-Identifier: MIT
#include "tools/command_line/output_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace wheelwright::command_line {
namespace {

namespace fs = std::filesystem;

class OutputFile : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("output-file-test-" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir_;
};

TEST_F(OutputFile, ReplacesARegularFileAndLeavesNoTemporaryBehind) {
    write_output((dir_ / "a").string(), "first\n");
    write_output((dir_ / "a").string(), "second\n");
    EXPECT_EQ(read(dir_ / "a"), "second\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(OutputFile, FollowsAChainOfLinksEvenToANameNotYetThere) {
    fs::create_symlink("b", dir_ / "a");
    fs::create_symlink(dir_ / "c", dir_ / "b");
    write_output((dir_ / "a").string(), "text\n");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir_ / "a")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir_ / "b")));
    EXPECT_EQ(read(dir_ / "c"), "text\n");
}

TEST_F(OutputFile, ReportsWhatCannotBeWritten) {
    EXPECT_THROW(write_output("/dev/full", "text"), file_error);
    EXPECT_THROW(write_output(dir_.string(), "text"), file_error);  // a folder
    EXPECT_THROW(write_output((dir_ / "absent" / "a").string(), "text"), file_error);
    fs::create_symlink("a", dir_ / "loop");
    fs::create_symlink("loop", dir_ / "a");
    EXPECT_THROW(write_output((dir_ / "a").string(), "text"), file_error);
}

TEST_F(OutputFile, ReadsUpToItsBoundAndRefusesMore) {
    std::ofstream(dir_ / "ten") << "0123456789";
    EXPECT_EQ(read_bounded((dir_ / "ten").string(), 10), "0123456789");
    EXPECT_THROW(read_bounded((dir_ / "ten").string(), 9), file_error);
    EXPECT_THROW(read_bounded("/dev/zero", 1 << 20), file_error);
    EXPECT_THROW(read_bounded((dir_ / "absent").string()), file_error);
}

}  // namespace
}  // namespace wheelwright::command_line
