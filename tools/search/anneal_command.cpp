// SPDX-License-Identifier: MIT
// `anneal`: a start (none, or a wheel of any pool, derived), greedy completion, then annealing on
// single tickets, descending whenever every draw is covered.

#include <array>
#include <chrono>
#include <iostream>

#include "tools/search/command_line.h"
#include "tools/search/start_wheel.h"
#include "tools/search/subcommands.h"
#include "tools/search/ticket_search.h"
#include "tools/search/wheel_io.h"

namespace wheelwright::search {
namespace {

constexpr std::array<option_spec, 10> anneal_options{{
    {"label", "", true, false, "guarantee, e.g. 4/5"},
    {"pool", "", true, false, "pool size"},
    {"start", "", true, true, "wheel file to begin from, of this pool or another"},
    {"seed", "1", true, false, "seed of the random generator"},
    {"moves", "", true, false, "move budget"},
    {"temperature", "0.5", true, false, "fixed Metropolis temperature"},
    {"tabu", "20", true, false, "moves before a changed ticket may change again"},
    {"repair", "on", true, false, "on/off: with one draw uncovered, look for a redundant ticket"},
    {"samples", "64", true, false, "tickets weighed per step of the greedy completion"},
    {"out", "", false, false, "wheel file written at every smaller covering wheel"},
}};

bool on_off(const options& given, std::string_view name) {
    const auto& value = given.text(name);
    if (value != "on" && value != "off")
        throw usage_error("--" + std::string(name) + " is on or off, not '" + value + "'");
    return value == "on";
}

std::optional<std::string> optional_text(const options& given, std::string_view name) {
    if (!given.given(name)) return std::nullopt;
    return given.text(name);
}

int run_anneal(std::span<const std::string> args) {
    const options given("anneal", anneal_options, args);
    const auto& label = given.text("label");
    const auto shape = shape_of(label, given.integer("pool"));
    const auto start = start_tickets(shape, label, optional_text(given, "start"));
    const ticket_search_settings settings{{given.integer("tabu"), on_off(given, "repair")},
                                          {given.real("temperature"), given.count("moves"), 0},
                                          given.integer("samples")};
    const auto began = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    };
    const auto& out = given.text("out");
    const auto on_covered = [&](std::span<const point_set> tickets, std::uint64_t made) {
        const auto wheel = record_of(label, shape.pool, tickets);
        if (!proves(wheel)) throw wheel_io_error("a covered wheel failed its proof; not written");
        const std::array<std::string, 2> comments{
            label + " wheel for pool " + std::to_string(shape.pool) + ": " +
                std::to_string(wheel.ticket_count()) + " tickets by annealing single tickets.",
            "command: " + given.record({{"moves", std::to_string(made)}})};
        save_wheel(out, wheel, comments);
        std::cerr << label << ' ' << shape.pool << ": " << wheel.ticket_count()
                  << " tickets at move " << made << " (" << seconds() << " s)\n";
    };
    const auto progress = search_tickets(shape, start, settings, given.count("seed"), on_covered);
    std::cout << label << ' ' << shape.pool << ": best " << progress.best_size
              << " tickets at move " << progress.moves_at_best << "; " << progress.moves
              << " moves in " << seconds() << " s\n";
    return 0;
}

std::string anneal_usage() {
    return describe_options(anneal_options);
}

}  // namespace

subcommand anneal_command() {
    return {"anneal",
            "anneal single tickets at a fixed temperature, descending on every covered wheel",
            anneal_usage, run_anneal};
}

}  // namespace wheelwright::search
