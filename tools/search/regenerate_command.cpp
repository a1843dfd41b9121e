// SPDX-License-Identifier: MIT
// `regenerate`: reruns the command recorded in every data file, in parallel, and compares what
// it writes with the committed file byte for byte.

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>

#include "tools/command_line/progress_line.h"
#include "tools/search/catalogue_record.h"
#include "tools/search/child_process.h"
#include "tools/search/command_line.h"
#include "tools/search/record_chain.h"
#include "tools/search/subcommands.h"
#include "tools/search/wheel_io.h"

namespace wheelwright::search {
namespace {

constexpr std::array<option_spec, 6> regenerate_options{{
    {"wheels", "engine/wheels", false, false, "folder of the data files, from the project root"},
    {"jobs", "1", false, false, "commands run at once", false, positive_whole},
    {"quick", "", false, true, "only the cheap records (every budget at most 2,000,000)", true},
    {"key", "", false, true, "only this key, e.g. 4/5:20"},
    {"readme", "", false, true, "file whose regenerate table is rewritten with the results"},
    {"chains", "on", false, false,
     "on/off/only: also (only: just) require every chain of inputs to begin in a command that "
     "reads no stored wheel"},
}};

// The options that bound a recorded run's work; a quick regeneration takes only records whose
// budgets are all small.
constexpr std::array<std::string_view, 2> budget_options{"--moves", "--nodes"};
constexpr std::uint64_t quick_budget = 2'000'000;

inline constexpr std::string_view table_begin =
    "<!-- regenerate table: written by wheelwright-search regenerate -->";
inline constexpr std::string_view table_end = "<!-- end of regenerate table -->";

struct job {
    catalogue_entry entry;
    std::vector<std::string> arguments;
    std::string out;
    std::string log;
    std::chrono::steady_clock::time_point began{};
    double seconds = 0;
    std::string result;
};

// A budget that is no number is not cheap: the run itself will refuse it and fail the record.
bool is_cheap(const std::vector<std::string>& words) {
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        for (const auto budget : budget_options) {
            if (words[i] != budget) continue;
            const auto& text = words[i + 1];
            std::uint64_t value = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (ec != std::errc{} || end != text.data() + text.size() || value > quick_budget)
                return false;
        }
    }
    return true;
}

// The recorded command as an argument vector for this program. A record is data from a file:
// it may only name one of our own search subcommands, and where to write is ours to say.
std::vector<std::string> arguments_of(const catalogue_entry& entry, const std::string& program,
                                      const std::string& out) {
    auto words = split_command(entry.command);
    const auto bad = [&](const std::string& why) {
        return wheel_io_error(entry.file + ": the recorded command " + why);
    };
    if (words.size() < 2 || words[0] != "wheelwright-search") throw bad("is not ours");
    if (words[1] == "regenerate" || words[1] == "record") throw bad("does not build a wheel");
    bool known = false;
    for (const auto& command : subcommands())
        known = known || command.name == words[1];
    if (!known) throw bad("names no subcommand");
    for (const auto& word : words) {
        if (word == "--out") throw bad("names its own output");
    }
    words[0] = program;
    words.insert(words.end(), {"--out", out});
    return words;
}

std::string key_of(const catalogue_entry& entry) {
    return entry.label + ":" + std::to_string(entry.pool);
}

// A --key names a record of the folder: a key of no record would compare nothing and pass.
void refuse_unknown_key(const options& given, const std::vector<catalogue_entry>& entries) {
    if (!given.given("key")) return;
    for (const auto& entry : entries) {
        if (entry.command.starts_with("wheelwright-search ") && key_of(entry) == given.text("key"))
            return;
    }
    throw usage_error("--key " + given.text("key") + " names no recorded wheel of " +
                      given.text("wheels") + " (keys are LABEL:POOL, e.g. 4/5:20)");
}

std::vector<job> plan_jobs(const options& given, const private_folder& folder) {
    const auto program = own_program_path();
    const auto entries = read_catalogue(given.text("wheels"));
    refuse_unknown_key(given, entries);
    std::vector<job> jobs;
    for (const auto& entry : entries) {
        // Given wheels have no command; a command of another program is not ours to run.
        if (!entry.command.starts_with("wheelwright-search ")) continue;
        if (given.given("key") && key_of(entry) != given.text("key")) continue;
        if (given.given("quick") && !is_cheap(split_command(entry.command))) continue;
        const auto name = std::filesystem::path(entry.file).filename().string();
        job j;
        j.entry = entry;
        j.out = folder.file(name);
        j.log = folder.file(name + ".log");
        j.arguments = arguments_of(entry, program, j.out);
        jobs.push_back(std::move(j));
    }
    return jobs;
}

void finish(job& j, int status) {
    j.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - j.began).count();
    if (status != 0) {
        j.result = "FAILED (exit " + std::to_string(status) + ")";
        return;
    }
    j.result = read_text(j.out) == read_text(j.entry.file) ? "identical" : "DIFFERS";
}

void run_jobs(std::vector<job>& jobs, int parallel) {
    command_line::progress_line shown("regenerate: records");
    std::size_t done = 0;
    std::map<pid_t, job*> running;
    std::size_t next = 0;
    while (next < jobs.size() || !running.empty()) {
        while (next < jobs.size() && static_cast<int>(running.size()) < parallel) {
            auto& j = jobs[next++];
            j.began = std::chrono::steady_clock::now();
            running[start_child(j.arguments, j.log)] = &j;
        }
        const auto ended = wait_for_child(-1);
        const auto it = running.find(ended.pid);
        if (it == running.end()) continue;
        finish(*it->second, ended.status);
        shown.clear();
        std::cerr << key_of(it->second->entry) << ": " << it->second->result << '\n';
        running.erase(it);
        shown.show(++done, jobs.size());
    }
}

std::string table_of(const std::vector<job>& jobs) {
    std::string rows = "| label | pool | seconds | size | rebuilt |\n|---|---|---|---|---|\n";
    for (const auto& j : jobs) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", j.seconds);
        rows += "| " + j.entry.label + " | " + std::to_string(j.entry.pool) + " | " + seconds +
                " | " + std::to_string(j.entry.size) + " | " + j.result + " |\n";
    }
    return rows;
}

// A record rebuilds only what its inputs give it; a chain of inputs that begins in a file no
// command makes cannot be rebuilt from nothing. Each such record is listed with what it rests on.
bool chains_begin_in_commands(const std::vector<job>& jobs) {
    std::vector<std::string> records;
    records.reserve(jobs.size());
    for (const auto& j : jobs)
        records.push_back(j.entry.file);
    const auto breaks = broken_chains(records);
    if (breaks.empty()) return true;
    std::cout << "\nChains of inputs that begin in a stored wheel no command makes:\n";
    for (const auto& b : breaks)
        std::cout << "  " << b.record << " rests on " << b.root << " (" << b.why << ")\n";
    return false;
}

int run_regenerate(std::span<const std::string> args) {
    const options given("regenerate", regenerate_options, args);
    const auto& chains = given.text("chains");
    if (chains != "on" && chains != "off" && chains != "only")
        throw usage_error("--chains is on, off or only, not '" + chains + "'");
    const int parallel = given.integer("jobs");
    const private_folder folder("regenerate");
    auto jobs = plan_jobs(given, folder);
    if (chains == "only") return chains_begin_in_commands(jobs) ? 0 : 1;
    run_jobs(jobs, parallel);
    const auto table = table_of(jobs);
    std::cout << table;
    if (given.given("readme")) {
        const auto& readme = given.text("readme");
        save_text(readme, replace_between(read_text(readme), table_begin, table_end, table));
    }
    bool sound =
        std::all_of(jobs.begin(), jobs.end(), [](const job& j) { return j.result == "identical"; });
    if (chains == "on") sound = chains_begin_in_commands(jobs) && sound;
    return sound ? 0 : 1;
}

std::string regenerate_usage() {
    return describe_options(regenerate_options);
}

}  // namespace

subcommand regenerate_command() {
    return {"regenerate", "rerun every recorded command and compare with the committed files",
            regenerate_usage, run_regenerate, regenerate_options};
}

}  // namespace wheelwright::search
