// SPDX-License-Identifier: MIT
// The wheel compiler: reads the catalogue's data files and writes them out as constant C++
// arrays. It refuses the whole catalogue when any file is faulty, naming every FILE:LINE, or when
// the set misses a key or gives one twice, naming each key, so a broken or incomplete catalogue
// can never reach the application.

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/catalogue_check.h"
#include "engine/catalogue_keys.h"
#include "engine/quoted_excerpt.h"
#include "engine/wheel_file.h"
#include "engine/wheel_odds.h"
#include "tools/command_line/output_file.h"

namespace {

using namespace wheelwright;
namespace fs = std::filesystem;

struct options {
    fs::path root;
    fs::path output;  // empty: check only
    std::vector<fs::path> inputs;
};

struct compile_error {
    std::string message;
};

std::string read_text(const fs::path& path) {
    try {
        return command_line::read_bounded(path.string());
    } catch (const command_line::file_error& e) {
        throw compile_error{e.what()};
    }
}

// Files are named relative to the project root, so that messages read engine/wheels/F:L.
std::string display_name(const fs::path& file, const fs::path& root) {
    if (root.empty()) return file.string();
    const auto relative = fs::proximate(file, root);
    return relative.string();
}

wheel_record read_wheel(const fs::path& file, const fs::path& root) {
    auto result = read_catalogue_wheel(read_text(file), display_name(file, root));
    if (result.error) throw compile_error{result.error->message()};
    return std::move(*result.wheel);
}

using key = std::pair<std::string, int>;

// A wheel as the catalogue keeps it, with its odds when an output is wanted.
struct compiled_wheel {
    wheel_record wheel;
    wheel_odds odds;
};

// Every key needs its wheel: the count a key shows comes from its wheel alone, so a missing file
// must stop the build rather than leave a key that offers tickets it does not have.
void note_missing_keys(const std::map<key, compiled_wheel>& wheels,
                       std::vector<std::string>& faults) {
    for (const auto& k : catalogue_keys()) {
        if (wheels.contains({std::string(k.label), k.pool})) continue;
        faults.push_back("no wheel file gives " + std::string(k.label) + " with pool " +
                         std::to_string(k.pool));
    }
}

// Runs work(i) for i in 0..count on the machine's cores. The compiler stands on the critical path
// of every build, and the files are independent of one another.
template <typename Work>
void for_each_index_in_parallel(std::size_t count, const Work& work) {
    std::atomic<std::size_t> next{0};
    const auto worker = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            work(i);
    };
    const std::size_t threads =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8) - 1;
    std::vector<std::jthread> helpers;
    for (std::size_t t = 0; t < std::min(threads, count); ++t)
        helpers.emplace_back(worker);
    worker();
}

// One file read, judged and counted, or the fault that keeps it out.
struct file_result {
    std::optional<compiled_wheel> compiled;
    std::string fault;
};

file_result compile_file(const fs::path& file, const options& opts) {
    try {
        auto wheel = read_wheel(file, opts.root);
        wheel_odds odds;
        if (!opts.output.empty())
            odds = odds_of_wheel(*minimum_match_of(wheel.label), wheel.pool, wheel.positions);
        return {compiled_wheel{std::move(wheel), odds}, {}};
    } catch (const compile_error& e) {
        return {std::nullopt, e.message};
    }
}

// Reads every file and names every fault of the set (a faulty file, a key twice, a key missing),
// in the order the files were given, so that one run shows all that must be mended.
std::map<key, compiled_wheel> read_catalogue(const options& opts) {
    std::vector<file_result> results(opts.inputs.size());
    for_each_index_in_parallel(opts.inputs.size(), [&](std::size_t i) {
        results[i] = compile_file(opts.inputs[i], opts);
    });
    std::map<key, compiled_wheel> wheels;
    std::map<key, std::string> where;
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (!results[i].compiled) {
            faults.push_back(results[i].fault);
            continue;
        }
        auto& compiled = *results[i].compiled;
        const auto& wheel = compiled.wheel;
        key k{wheel.label, wheel.pool};
        const auto name = display_name(opts.inputs[i], opts.root);
        if (const auto it = where.find(k); it != where.end()) {
            faults.push_back(name + ":" + std::to_string(wheel.header_line) + ": " + wheel.label +
                             " with pool " + std::to_string(wheel.pool) + " is already given by " +
                             it->second);
            continue;
        }
        where.emplace(k, name);
        wheels.emplace(std::move(k), std::move(compiled));
    }
    note_missing_keys(wheels, faults);
    if (faults.empty()) return wheels;
    std::string message;
    for (const auto& fault : faults)
        message += (message.empty() ? "" : "\n") + fault;
    throw compile_error{message};
}

std::string array_name(const key& k) {
    return "wheel_" + std::string(1, k.first[0]) + "_5_" + std::to_string(k.second);
}

// The counts of one label's wheels, by pool size; every key has its wheel by now.
void write_counts(std::ostream& out, const char* name, std::string_view label,
                  const std::map<key, compiled_wheel>& wheels) {
    std::vector<std::size_t> counts;
    for (int pool = pool_minimum; is_catalogue_key(label, pool); ++pool)
        counts.push_back(wheels.at({std::string(label), pool}).wheel.ticket_count());
    out << "const std::array<int, " << counts.size() << "> " << name << " = {";
    for (std::size_t i = 0; i < counts.size(); ++i)
        out << (i ? ", " : "") << counts[i];
    out << "};\n";
}

void write_source(std::ostream& out, const std::map<key, compiled_wheel>& wheels) {
    out << "// Generated by the wheel compiler from engine/wheels/. Do not edit.\n"
           "#include \"engine/catalogue.h\"\n\nnamespace wheelwright {\nnamespace catalogue_data "
           "{\nnamespace {\n";
    for (const auto& [k, compiled] : wheels) {
        const auto& wheel = compiled.wheel;
        out << "constexpr std::uint8_t " << array_name(k) << "[] = {";
        for (std::size_t i = 0; i < wheel.positions.size(); ++i) {
            out << (i ? (i % 25 ? ", " : ",\n    ") : "") << int{wheel.positions[i]};
        }
        out << "};\n";
    }
    out << "}  // namespace\n\nextern constinit const catalogue_entry entries[] = {\n";
    // The odds are counted here, once, so the application never walks the draws itself.
    for (const auto& [k, compiled] : wheels) {
        const auto& odds = compiled.odds;
        out << "    {\"" << k.first << "\", " << k.second << ", " << array_name(k) << ", {"
            << odds.draws_in_pool << "u, " << odds.draws_with_match << "u, {";
        for (std::size_t i = 0; i < odds.in_pool_best.size(); ++i)
            out << (i ? ", " : "") << odds.in_pool_best[i] << 'u';
        out << "}}},\n";
    }
    out << "};\nextern const std::size_t entry_count = " << wheels.size()
        << ";\n}  // namespace catalogue_data\n\n";
    write_counts(out, "tickets_2_5", "2/5", wheels);
    write_counts(out, "tickets_3_5", "3/5", wheels);
    write_counts(out, "tickets_4_5", "4/5", wheels);
    out << "\n}  // namespace wheelwright\n";
}

// Only a regular file of the same size is read back: a device such as /dev/full never ends.
bool already_holds(const fs::path& path, const std::string& text) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    const auto size = fs::file_size(path, ec);
    return !ec && size == text.size() && read_text(path) == text;
}

// The output is written as the tools write theirs: whole or not at all for a regular file, in
// place for a pipe or a device. An unchanged output is left alone, so nothing that depends on it
// rebuilds.
void write_output(const fs::path& path, const std::string& text) {
    if (already_holds(path, text)) return;
    try {
        command_line::write_output(path.string(), text);
    } catch (const command_line::file_error& e) {
        throw compile_error{e.what()};
    }
}

options parse_arguments(int argc, char** argv) {
    options opts;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--root" || arg == "--output") && i + 1 < argc) {
            (arg == "--root" ? opts.root : opts.output) = argv[++i];
        } else if (arg.starts_with("--")) {
            throw compile_error{
                "unknown option " + quoted_excerpt(arg) +
                "; usage: wheel-compiler [--root DIR] [--output FILE] WHEEL_FILE..."};
        } else {
            opts.inputs.emplace_back(arg);
        }
    }
    if (opts.inputs.empty()) throw compile_error{"no wheel files given"};
    return opts;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto opts = parse_arguments(argc, argv);
        const auto wheels = read_catalogue(opts);
        if (opts.output.empty()) return 0;
        std::ostringstream source;
        write_source(source, wheels);
        write_output(opts.output, source.str());
        return 0;
    } catch (const compile_error& e) {
        std::cerr << e.message << '\n';
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "wheel-compiler: " << e.what() << '\n';
        return 1;
    }
}
