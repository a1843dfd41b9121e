// SPDX-License-Identifier: MIT
// `complete` and `derive`: the starts of a search, written as wheel files so that a chain of
// searches can keep them as committed inputs.

#include <array>
#include <iostream>

#include "tools/search/command_line.h"
#include "tools/search/completion.h"
#include "tools/search/start_wheel.h"
#include "tools/search/subcommands.h"
#include "tools/search/wheel_io.h"

namespace wheelwright::search {
namespace {

// Two small commands that write a wheel file for later searches to start from. The first loads an
// optional start, completes it greedily and saves it only once it is proven to cover; the second
// changes a stored wheel to another pool and saves it without a proof, as it may still leave draws
// open. Both write their own command line into the file, which is what lets a chain of inputs be
// followed back and rerun.
constexpr std::array<option_spec, 6> complete_options{{
    {"label", "", true, false, "guarantee, e.g. 4/5"},
    {"pool", "", true, false, "pool size", false, whole_number},
    {"start", "", true, true, "wheel file to begin from, of this pool or another"},
    {"seed", "1", true, false, "seed of the random generator", false, non_negative_whole},
    {"samples", "64", true, false, "tickets weighed per step", false, positive_whole},
    {"out", "", false, false, "wheel file to write"},
}};

constexpr std::array<option_spec, 3> derive_options{{
    {"from", "", true, false, "wheel file of another pool"},
    {"pool", "", true, false, "pool size to derive for", false, whole_number},
    {"out", "", false, false, "start file to write (not yet covering)"},
}};

int run_complete(std::span<const std::string> args) {
    const options given("complete", complete_options, args);
    const auto& label = given.text("label");
    const auto shape = shape_of(label, given.integer("pool"));
    const cover_space space(shape);
    const std::optional<std::string> start =
        given.given("start") ? std::optional(given.text("start")) : std::nullopt;
    // No derivation or generator is passed, so a start from a larger pool loses a point and the
    // tickets on it. The completion below then fills the draws this opens.
    ticket_cover cover(space, start_tickets(shape, label, start));
    portable_rng rng(given.count("seed"));
    complete_cover(cover, rng, given.integer("samples"));
    const auto wheel = record_of(label, shape.pool, cover.tickets());
    // The proof runs on the record about to be written, before the output file is touched, so a
    // failure leaves an earlier file in place.
    if (!proves(wheel)) throw wheel_io_error("the completed wheel failed its proof; not written");
    const std::array<std::string, 2> comments{
        label + " wheel for pool " + std::to_string(shape.pool) + ": " +
            std::to_string(wheel.ticket_count()) + " tickets by greedy completion.",
        "command: " + given.record()};
    save_wheel(given.text("out"), wheel, comments);
    std::cout << label << ' ' << shape.pool << ": " << wheel.ticket_count() << " tickets\n";
    return 0;
}

// The label is taken from the source wheel, so a derived start keeps the guarantee it is meant for
// and only the pool changes.
int run_derive(std::span<const std::string> args) {
    const options given("derive", derive_options, args);
    const auto from = load_wheel(given.text("from"));
    const int pool = given.integer("pool");
    // The shape is not used afterwards; the call matters only for a label and pool that shape_of
    // refuses, and it comes before any deriving.
    shape_of(from.label, pool);
    // With equal pools there is no point to delete or add, so the request is treated as a mistake
    // in the options.
    if (pool == from.pool)
        throw usage_error("--pool " + std::to_string(pool) + " is the pool of " +
                          given.text("from") + " already");
    // This is the same derivation that start_tickets falls back on, so deriving first and then
    // completing from the file begins like completing straight from the source wheel.
    const auto wheel =
        record_of(from.label, pool, derive_tickets(tickets_of(from), from.pool, pool));
    const std::array<std::string, 2> comments{
        "Start for " + from.label + " pool " + std::to_string(pool) + ", derived from pool " +
            std::to_string(from.pool) + "; it need not cover every draw yet.",
        "command: " + given.record()};
    save_wheel(given.text("out"), wheel, comments);
    std::cout << from.label << ' ' << pool << ": " << wheel.ticket_count() << " tickets kept\n";
    return 0;
}

std::string complete_usage() {
    return describe_options(complete_options);
}

std::string derive_usage() {
    return describe_options(derive_options);
}

}  // namespace

subcommand complete_command() {
    return {"complete", "greedy completion of a start (or of nothing) to a covering wheel",
            complete_usage, run_complete, complete_options};
}

subcommand derive_command() {
    return {"derive", "a start for another pool: delete the point on fewest tickets, or add points",
            derive_usage, run_derive, derive_options};
}

}  // namespace wheelwright::search
