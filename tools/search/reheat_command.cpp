// SPDX-License-Identifier: MIT
// `reheat`: annealing single tickets under cyclic cooling, descending on every covered wheel;
// made for the part designs C(v,5,3), started from the part itself or a neighbour's.

#include <array>

#include "tools/search/command_line.h"
#include "tools/search/completion.h"
#include "tools/search/cyclic_cooling.h"
#include "tools/search/run_clock.h"
#include "tools/search/start_wheel.h"
#include "tools/search/subcommands.h"
#include "tools/search/ticket_moves.h"
#include "tools/search/wheel_io.h"

namespace wheelwright::search {
namespace {

// Builds a covering wheel from a stored start or from nothing, then anneals it and saves each
// improvement the annealing reports. The start tickets pass through redundancy removal, greedy
// completion and an optional cut to size before the first annealing move. One generator runs
// through all these stages, so their order is part of what a seed means: moving a stage that draws
// from it changes the wheel a recorded command rebuilds.
constexpr std::array<option_spec, 15> reheat_options{{
    {"label", "", true, false, "guarantee, e.g. 3/3"},
    {"pool", "", true, false, "pool size", false, whole_number},
    {"start", "", true, true, "wheel file to begin from, of this pool or a larger one"},
    {"derive", "replace", true, false, "replace/delete/narrow: how a larger pool's start shrinks"},
    {"seed", "1", true, false, "seed of the random generator", false, non_negative_whole},
    {"moves", "", true, false, "move budget", false, non_negative_whole},
    {"hot", "0.35", true, false, "temperature at the start of each cycle", false, positive_real},
    {"cold", "0.1", true, false, "temperature at its end", false, positive_real},
    {"cycle", "20000000", true, false, "moves from hot to cold", false, positive_whole},
    {"steps", "50", true, false, "temperatures in a cycle", false, positive_whole},
    {"tabu", "20", true, false, "moves before a changed ticket may change again", false,
     non_negative_whole},
    {"samples", "64", true, false, "tickets weighed per step of the greedy completion", false,
     positive_whole},
    {"size", "", true, true, "tickets kept after the completion, least useful dropped first", false,
     positive_whole},
    {"out", "", false, false, "wheel file, rewritten as smaller covering wheels are found"},
    {"seconds", "", false, true, "end the run after this long (the record keeps the moves made)",
     false, non_negative_real},
}};

int run_reheat(std::span<const std::string> args) {
    const options given("reheat", reheat_options, args);
    const auto& label = given.text("label");
    const auto shape = shape_of(label, given.integer("pool"));
    // The fields are filled by position: hot, cold, moves in a cycle, steps in a cycle, total
    // moves. With the default cycle, 20,000,000 moves over 50 steps give 400,000 moves to each
    // temperature.
    const cooling_cycle plan{given.real("hot"), given.real("cold"), given.count("cycle"),
                             given.integer("steps"), given.count("moves")};
    if (!moves_every_step(plan)) throw usage_error("a cycle needs at least one move per step");
    portable_rng rng(given.count("seed"));
    const std::optional<std::string> start =
        given.given("start") ? std::optional(given.text("start")) : std::nullopt;
    const cover_space space(shape);
    // The generator goes in because the default derivation, replace, draws random points when the
    // start has a larger pool. The name given to --derive is checked even when there is no start.
    ticket_cover cover(
        space, start_tickets(shape, label, start, derivation_of(given.text("derive")), &rng));
    drop_redundant(cover);
    complete_cover(cover, rng, given.integer("samples"));
    ticket_moves moves(cover, {given.integer("tabu"), true, ticket_choice::random});
    // The cut comes after the completion, so a small --size can leave draws uncovered for the
    // annealing to win back.
    if (given.given("size")) cut_to_size(moves, given.count("size"), rng);
    // The clock starts when it is constructed, so neither the --seconds limit nor the reported
    // time includes the completion and the cut.
    const run_clock clock(given);
    const auto progress = anneal_cycles(
        moves, plan, rng,
        [&](const ticket_moves& m, std::uint64_t made) {
            // The recorded command carries the moves made so far in place of the budget given. A
            // wheel found at move 3,000,000 of a 100,000,000 budget is recorded with --moves
            // 3000000, so a rerun with the same seed can stop there, however long this run went on
            // or whatever ended it.
            save_proven(given.text("out"), label, shape.pool, m.cover().tickets(),
                        "by annealing with cyclic cooling (move " + std::to_string(made) + ")",
                        "command: " + given.record({{"moves", std::to_string(made)}}));
        },
        [&] { return clock.over(); });
    clock.report(label, shape.pool, progress);
    return 0;
}

std::string reheat_usage() {
    return describe_options(reheat_options);
}

}  // namespace

subcommand reheat_command() {
    return {"reheat",
            "anneal single tickets under cyclic cooling, descending on every covered wheel",
            reheat_usage, run_reheat, reheat_options};
}

}  // namespace wheelwright::search
