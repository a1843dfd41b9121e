// SPDX-License-Identifier: MIT
#include "tools/command_line/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace wheelwright::command_line {
namespace {

namespace fs = std::filesystem;

// Reads whole files up to a limit and writes whole outputs, reporting failures as file_error with
// a reason in words. write_output chooses the route: standard output for "-", otherwise it
// resolves links, looks at what stands at the target and hands over to replace_regular or
// write_in_place. Both of these share write_all for the bytes and descriptor for closing. reason()
// reads errno as it is when called, so it belongs directly after the call that failed.
std::string reason() {
    return std::strerror(errno);
}

// Owns one file descriptor and cannot be copied, so no two objects close the same number. A
// negative value means nothing is held, which lets a failed open be stored first and tested
// afterwards.
class descriptor {
  public:
    explicit descriptor(int fd) : fd_(fd) {}
    descriptor(const descriptor&) = delete;
    descriptor& operator=(const descriptor&) = delete;
    ~descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closing reports the last write errors of some file systems.
    bool close() {
        // The member is emptied before closing, so the destructor does not close the number a
        // second time, even when this close reports an error.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

// A write may take only part of the text: of 10 bytes with 4 written, the remaining 6 go round
// again. A call interrupted by a signal is repeated, and a result of 0 counts as a failure so that
// the loop cannot spin without progress.
void write_all(int fd, std::string_view text, const std::string& name) {
    while (!text.empty()) {
        const auto written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) throw file_error(name + ": cannot be written: " + reason());
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Follows a chain of symbolic links to the name that is finally written.
fs::path link_target(fs::path path) {
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        // A name where nothing exists is not a link either, so a link pointing to a missing file
        // yields that missing name, and the file is then created there.
        if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
        const auto target = fs::read_symlink(path, ec);
        if (ec) throw file_error(path.string() + ": cannot follow the link: " + ec.message());
        // A relative target counts from the folder of the link, not from the working directory:
        // a/link pointing to b becomes a/b.
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    throw file_error(path.string() + ": too many levels of symbolic links");
}

void write_in_place(const std::string& path, std::string_view text) {
    descriptor fd(::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) throw file_error(path + ": cannot be written: " + reason());
    write_all(fd.get(), text, path);
    if (!fd.close()) throw file_error(path + ": cannot be written: " + reason());
}

void replace_regular(const fs::path& target, std::string_view text, const struct stat* old) {
    const auto name = target.string();
    const auto temporary = name + ".partial-" + std::to_string(::getpid());
    // O_EXCL makes the open fail if the temporary name already exists. The open stands before the
    // try block, so the cleanup there unlinks only a file that this call made.
    descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.get() < 0) throw file_error(temporary + ": cannot be made: " + reason());
    try {
        if (old) ::fchmod(fd.get(), old->st_mode & 07777);
        write_all(fd.get(), text, temporary);
        // Closing comes before the rename, so a write error reported only at close still leaves
        // the old file in place.
        if (!fd.close()) throw file_error(temporary + ": cannot be written: " + reason());
        if (std::rename(temporary.c_str(), name.c_str()) != 0)
            throw file_error(name + ": cannot be replaced: " + reason());
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

}  // namespace

std::string read_bounded(const std::string& path, std::size_t limit) {
    descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) throw file_error(path + ": cannot be read: " + reason());
    std::string text;
    char buffer[65536];
    for (;;) {
        const auto got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw file_error(path + ": cannot be read: " + reason());
        if (got == 0) return text;
        // Checked before appending, so the text never grows past the limit. With a limit of 10, 8
        // bytes held and 3 more read give 11 and are refused, while exactly 10 pass.
        if (text.size() + static_cast<std::size_t>(got) > limit)
            throw file_error(path + ": larger than " + std::to_string(limit) + " bytes; refused");
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

void write_output(const std::string& path, std::string_view text) {
    if (path == "-") {
        std::cout << text;
        std::cout.flush();
        if (!std::cout) throw file_error("standard output cannot be written");
        return;
    }
    const auto target = link_target(path);
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0) {
        if (errno != ENOENT) throw file_error(target.string() + ": " + reason());
        return replace_regular(target, text, nullptr);
    }
    if (S_ISREG(status.st_mode)) return replace_regular(target, text, &status);
    write_in_place(target.string(), text);
}

std::optional<std::string> standard_output_failure() {
    // errno is kept from the write that failed, which may have been long before this flush.
    std::cout.flush();
    if (std::cout && std::fflush(stdout) == 0 && !std::ferror(stdout)) return std::nullopt;
    return errno ? reason() : std::string("an error on standard output");
}

}  // namespace wheelwright::command_line
