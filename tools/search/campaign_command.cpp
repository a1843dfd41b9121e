// SPDX-License-Identifier: MIT
// `campaign` and `collect`: many annealing runs over keys, seeds and temperatures, written as a
// job list that GNU parallel runs on one machine or many, and the smallest proven result of each
// key taken into the catalogue with a record that rebuilds it.

#include <array>
#include <filesystem>
#include <iostream>
#include <optional>
#include <utility>
#include <vector>

#include "tools/command_line/progress_line.h"
#include "tools/search/campaign.h"
#include "tools/search/catalogue_record.h"
#include "tools/search/command_line.h"
#include "tools/search/subcommands.h"
#include "tools/search/wheel_io.h"

namespace wheelwright::search {
namespace {

namespace fs = std::filesystem;

// Two subcommands share the job list as their only link. The campaign side crosses pools, seeds
// and temperatures into one annealing command per combination, after placing each pool's start
// file in the folder of committed starts. Once the jobs have run, the collect side parses the same
// lines again, finds each output file through its --out value, checks record and guarantee, and
// lets the smallest result per key replace a larger catalogue file. Both sides go through
// kept_start, so the commands they write name starts in that one folder.
constexpr std::array<option_spec, 9> campaign_options{{
    {"label", "4/5", false, false, "guarantee of every key"},
    {"pools", "", false, false, "pools, e.g. 20,22-26"},
    {"from", "engine/wheels", false, false,
     "folder whose wheel of each key starts its runs, or 'nothing' (greedy completion)"},
    {"starts", "tools/search/starts", false, false, "folder of committed starts the jobs name"},
    {"seeds", "1-4", false, false, "seeds, e.g. 1-8"},
    {"temperatures", "1.0", false, false, "temperatures, e.g. 0.9,1.0,1.1"},
    {"moves", "", false, false, "move budget of every run", false, positive_whole},
    {"results", "campaign", false, false, "folder the runs write their wheels to"},
    {"out", "", false, false, "job list to write, one command a line"},
}};

// "wheels" is read for the present size of a key and written when a result beats it, so collect
// changes this folder in place.
constexpr std::array<option_spec, 3> collect_options{{
    {"jobs", "", false, false, "job list the campaign wrote"},
    {"wheels", "engine/wheels", false, false,
     "catalogue: a key's file gives way to a smaller result"},
    {"starts", "tools/search/starts", false, false, "folder a result's start is copied to"},
}};

// A start kept where records may name it: the same bytes already there are reused, otherwise
// the file goes in under its key and size (with a number added when that name holds another
// wheel), never over an existing start.
std::string kept_start(const std::string& source, const std::string& folder) {
    const auto text = read_text(source);
    const auto wheel = load_wheel(source);
    // The folder must exist before fs::equivalent compares it, as that call fails on a missing
    // path.
    fs::create_directories(folder);
    const auto parent = fs::path(source).parent_path();
    // A bare file name has an empty parent path, so "." stands in for it. fs::equivalent compares
    // the directories themselves, so different spellings of one folder match and a start already
    // kept there is not copied again.
    if (fs::equivalent(parent.empty() ? fs::path(".") : parent, folder)) return source;
    const auto stem =
        key_file_stem(wheel.label, wheel.pool) + "_" + std::to_string(wheel.ticket_count());
    // Tries "4_5_28_120.wheels", then "4_5_28_120_2.wheels" and so on, for a wheel of pool 28 with
    // 120 tickets. It ends at the first free name or the first file with the same bytes, so
    // calling it again with the same source adds no further copy.
    for (int copy = 1;; ++copy) {
        const auto name = stem + (copy == 1 ? "" : "_" + std::to_string(copy)) + ".wheels";
        auto path = (fs::path(folder) / name).generic_string();
        if (!fs::exists(path)) {
            save_text(path, text);
            return path;
        }
        if (read_text(path) == text) return path;
    }
}

// The committed start a key's jobs name, or none when they begin from nothing.
std::string start_of_key(const options& given, const std::string& label, int pool) {
    // The empty string returned here is what makes job_line leave out --start.
    if (given.text("from") == "nothing") return {};
    const auto source =
        (fs::path(given.text("from")) / (key_file_stem(label, pool) + ".wheels")).string();
    const auto wheel = load_wheel(source);
    // The path was built from the key, but the content decides: a file that holds another key's
    // wheel would otherwise start every run of this pool.
    if (wheel.label != label || wheel.pool != pool)
        throw wheel_io_error(source + ": not the " + label + " wheel of pool " +
                             std::to_string(pool));
    return kept_start(source, given.text("starts"));
}

int run_campaign(std::span<const std::string> args) {
    const options given("campaign", campaign_options, args);
    const auto& label = given.text("label");
    const auto seeds = number_list(given.text("seeds"));
    const auto temperatures = temperature_list(given.text("temperatures"));
    const auto& results = given.text("results");
    std::string jobs;
    std::size_t count = 0;
    for (const int pool : number_list(given.text("pools"))) {
        shape_of(label, pool);
        // Once per pool, outside the inner loops, so all seeds and temperatures of a key begin
        // from the same file. The start is in place before any job line naming it is saved.
        const auto start = start_of_key(given, label, pool);
        for (const int seed : seeds) {
            for (const auto& temperature : temperatures) {
                // Pool, seed and temperature text all go into the name, so different combinations
                // never write to the same file, for example "campaign/4_5_28_s3_t0.9.wheels".
                const auto out =
                    (fs::path(results) / (key_file_stem(label, pool) + "_s" + std::to_string(seed) +
                                          "_t" + temperature + ".wheels"))
                        .generic_string();
                jobs += job_line({label, pool, start, static_cast<std::uint64_t>(seed), temperature,
                                  given.count("moves"), out}) +
                        '\n';
                // Grows to pools times seeds times temperatures: 2 pools, 4 seeds and 3
                // temperatures make 24 jobs.
                ++count;
            }
        }
    }
    // Files and folders for the runs come last, so a refused pool or start leaves no partial job
    // list behind.
    fs::create_directories(results);
    save_text(given.text("out"), jobs);
    std::cout << count << " jobs written to " << given.text("out") << '\n';
    return 0;
}

// The job lines of a job list with their line numbers, blank lines and comments left out.
std::vector<std::pair<std::size_t, std::string>> job_lines(const std::string& text) {
    std::vector<std::pair<std::size_t, std::string>> lines;
    std::size_t line_number = 0;
    for (std::size_t at = 0; at < text.size();) {
        // The last line may lack a newline: find then gives npos, and min turns it into the end of
        // the text. Setting at to end + 1 steps past the text and ends the loop.
        const auto end = std::min(text.find('\n', at), text.size());
        auto line = text.substr(at, end - at);
        at = end + 1;
        // Counted before blank lines and comments are dropped, so the number in a message is the
        // line's place in the file.
        ++line_number;
        if (!line.empty() && !line.starts_with('#'))
            lines.emplace_back(line_number, std::move(line));
    }
    return lines;
}

// Each job line that parses adds to exactly one of the two lists, so one bad result does not cost
// the others.
struct collected {
    std::vector<campaign_result> results;
    std::vector<std::string> problems;
};

// Every job's result, read and proven with the engine's code; a result whose record is not the
// job's command is refused, so a file from elsewhere is never taken for a job's.
collected read_results(const std::string& job_list) {
    collected found;
    const auto text = read_text(job_list);
    const auto lines = job_lines(text);
    command_line::progress_line shown("collect: results");
    std::optional<std::size_t> best;
    for (std::size_t done = 0; done < lines.size(); ++done) {
        shown.show(done, lines.size(), best);
        const auto& [line_number, line] = lines[done];
        const auto where = job_list + ":" + std::to_string(line_number) + ": ";
        // Parsed outside the try block on purpose: a malformed job line means the list itself is
        // wrong, and the usage_error ends the whole collect, while a faulty result is merely
        // noted. The options tested here are the ones read with at() further down.
        const auto job = parse_command(line);
        if (!job || job->subcommand != "anneal" || !job->values.contains("out") ||
            !job->values.contains("seed") || !job->values.contains("temperature"))
            throw usage_error(where + "not a job line of a campaign");
        const auto& out = job->values.at("out");
        try {
            if (!fs::exists(out)) {
                found.problems.push_back(where + out + ": no result");
                continue;
            }
            const auto wheel = load_wheel(out);
            const auto record = parse_command(recorded_command(read_text(out)));
            // Comes before the fields of the record are used. A match means the record holds every
            // option of the job except --out, so at("temperature") below finds its entry.
            if (!record || !record_matches_job(*record, *job))
                throw wheel_io_error(out + ": its record is not the job's command");
            if (!proves(wheel)) throw wheel_io_error(out + ": fails its guarantee");
            // The smallest size over all keys together, kept for the progress line alone; the
            // choice per key is made later by best_per_key.
            best = std::min(best.value_or(wheel.ticket_count()), wheel.ticket_count());
            found.results.push_back({wheel.label, wheel.pool, wheel.ticket_count(),
                                     std::stoull(job->values.at("seed")),
                                     std::stod(record->values.at("temperature")), out});
        } catch (const wheel_io_error& e) {
            found.problems.push_back(where + e.what());
        }
    }
    shown.show(lines.size(), lines.size(), best);
    shown.clear();
    return found;
}

// The result's text with its start named where it is kept.
std::string with_kept_start(const std::string& text, const std::string& starts) {
    const auto command = recorded_command(text);
    const auto record = parse_command(command);
    // A run from nothing has no start to keep, so its text passes through unchanged.
    if (!record || !record->values.contains("start")) return text;
    const auto& start = record->values.at("start");
    const auto kept = kept_start(start, starts);
    if (kept == start) return text;
    auto rewritten = command;
    // The option name and the space before it are part of the search text, so the path is replaced
    // where it is the value of --start and not where it might appear elsewhere in the command.
    const auto option = " --start " + start;
    rewritten.replace(rewritten.find(option), option.size(), " --start " + kept);
    auto result = text;
    // Only the command inside the text changes; the wheel and the other comments keep their bytes.
    result.replace(result.find(command), command.size(), rewritten);
    return result;
}

int run_collect(std::span<const std::string> args) {
    const options given("collect", collect_options, args);
    const auto found = read_results(given.text("jobs"));
    // Problems are reported first but do not hold back the good results below; they show again in
    // the exit code at the end.
    for (const auto& problem : found.problems)
        std::cerr << "wheelwright-search collect: " << problem << '\n';
    for (const auto& best : best_per_key(found.results)) {
        const auto target =
            (fs::path(given.text("wheels")) / (key_file_stem(best.label, best.pool) + ".wheels"))
                .string();
        // Zero stands for a key without a catalogue file, which is why the comparison below tests
        // for it first.
        const auto shipped = fs::exists(target) ? load_wheel(target).ticket_count() : 0;
        std::cout << best.label << ' ' << best.pool << ": best " << best.size << " (seed "
                  << best.seed << ", " << best.file << ")";
        // A tie keeps the present file: with 120 shipped, a result of 120 changes nothing and one
        // of 119 replaces it.
        if (shipped != 0 && shipped <= best.size) {
            std::cout << "; " << target << " keeps " << shipped << '\n';
            continue;
        }
        // The arguments are evaluated before the call, so the start is already in its folder when
        // the catalogue file that names it is written.
        save_text(target, with_kept_start(read_text(best.file), given.text("starts")));
        std::cout << "; written to " << target;
        if (shipped != 0) std::cout << " (was " << shipped << ")";
        std::cout << '\n';
    }
    // Returns 1 if even one job had no usable result, although the catalogue may have been updated
    // from the others.
    return found.problems.empty() ? 0 : 1;
}

// Built from the same table that run_campaign parses with, so help and accepted options cannot
// drift apart.
std::string campaign_usage() {
    return describe_options(campaign_options);
}

std::string collect_usage() {
    return describe_options(collect_options);
}

}  // namespace

subcommand campaign_command() {
    return {"campaign", "a job list of annealing runs over keys, seeds and temperatures",
            campaign_usage, run_campaign, campaign_options};
}

subcommand collect_command() {
    return {"collect", "prove a campaign's results and take each key's smallest into the catalogue",
            collect_usage, run_collect, collect_options};
}

}  // namespace wheelwright::search
