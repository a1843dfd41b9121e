// SPDX-License-Identifier: MIT
// `cliques`: a pair cover of the parts of a split pool, annealed on the required pairs left
// uncovered, descending whenever all are covered.

#include <array>
#include <charconv>
#include <numeric>
#include <vector>

#include "tools/search/anneal_core.h"
#include "tools/search/clique_cover.h"
#include "tools/search/command_line.h"
#include "tools/search/run_clock.h"
#include "tools/search/subcommands.h"
#include "tools/search/wheel_io.h"

namespace wheelwright::search {
namespace {

// Builds a wheel for a split pool by covering the pairs inside each part. run_cliques checks the
// options against each other, completes a cover greedily from no tickets, then lets the annealer
// change and shrink it, saving covers as they are reported. One generator, seeded once, serves
// both completion and annealing, so reordering or adding random draws changes what a seed yields.
// This table drives the parsing of the options as well as the usage text.
constexpr std::array<option_spec, 10> cliques_options{{
    {"label", "", true, false, "guarantee, 2/p: p points drawn meet a ticket in two"},
    {"pool", "", true, false, "pool size: the parts' sizes add up to it", false, whole_number},
    {"split", "", true, false, "the parts' sizes, e.g. 11,11,12,14 (at most p - 1 parts)"},
    {"seed", "1", true, false, "seed of the random generator", false, non_negative_whole},
    {"moves", "", true, false, "move budget", false, non_negative_whole},
    {"temperature", "0.5", true, false, "fixed Metropolis temperature", false, positive_real},
    {"tabu", "2", true, false, "moves before a changed ticket may change again", false,
     non_negative_whole},
    {"wander", "0.05", true, false, "chance that a random ticket takes the pair's point", false,
     non_negative_real},
    {"out", "", false, false, "wheel file, rewritten as smaller covers are found"},
    {"seconds", "", false, true, "end the run after this long (the record keeps the moves made)",
     false, non_negative_real},
}};

// Cuts at commas and reads each word as a number, so "11,11,12,14" gives four sizes. An empty
// word, as in "11,,12" or after a trailing comma, fails in from_chars and is a usage error.
std::vector<int> part_sizes_of(std::string_view text) {
    std::vector<int> sizes;
    for (;;) {
        const auto comma = text.find(',');
        const auto word = text.substr(0, comma);
        int n = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), n);
        // from_chars stops quietly at the first character that is not a digit, so the end is
        // compared too: "12x" is refused rather than read as 12.
        if (error != std::errc{} || end != word.data() + word.size() || n < 1 || n > 64)
            throw usage_error("--split is part sizes such as 11,11,12,14");
        sizes.push_back(n);
        if (comma == std::string_view::npos) return sizes;
        text.remove_prefix(comma + 1);
    }
}

std::string joined(std::span<const int> sizes) {
    std::string text;
    for (const int n : sizes)
        text += (text.empty() ? "" : "+") + std::to_string(n);
    return text;
}

int run_cliques(std::span<const std::string> args) {
    const options given("cliques", cliques_options, args);
    const auto& label = given.text("label");
    const auto shape = shape_of(label, given.integer("pool"));
    const auto sizes = part_sizes_of(given.text("split"));
    if (shape.minimum_match != 2) throw usage_error("cliques covers pairs: the label is 2/p");
    // With 2/5, four parts force two of five drawn points into one part; a fifth part would let a
    // draw take one point from each and contain no required pair.
    if (static_cast<int>(sizes.size()) >= shape.draw_size)
        throw usage_error("a draw of " + std::to_string(shape.draw_size) + " needs at most " +
                          std::to_string(shape.draw_size - 1) + " parts");
    const int points = std::accumulate(sizes.begin(), sizes.end(), 0);
    if (points != shape.pool)
        throw usage_error("the parts hold " + std::to_string(points) + " points, the pool " +
                          std::to_string(shape.pool));
    // Must come before the cover is built: a point is a bit of a 64-bit set, and the cover's pair
    // table is indexed 64 by 64.
    if (points > 64) throw usage_error("a pool holds at most 64 points");
    clique_cover cover(sizes, {});
    portable_rng rng(given.count("seed"));
    complete_cliques(cover, rng);
    // Built after completion because it sizes its change stamps from the tickets present now. It
    // keeps a reference to the cover, which therefore has to outlive it. The cost is zero here, so
    // propose has nothing to offer until shrink drops a ticket.
    clique_moves moves(cover, given.integer("tabu"), given.real("wander"));
    const run_clock clock(given);
    const auto how = "covering the pairs inside parts " + joined(sizes);
    const auto progress = anneal(
        moves, {given.real("temperature"), given.count("moves"), 0}, rng,
        [&](const clique_moves& m, std::uint64_t made) {
            // The record replaces the move budget with the moves made so far, so it names the
            // point at which this wheel was found rather than the length of the whole run.
            save_proven(given.text("out"), label, shape.pool, m.cover().tickets(),
                        how + " (move " + std::to_string(made) + ")",
                        "command: " + given.record({{"moves", std::to_string(made)}}));
        },
        [&] { return clock.over(); });
    clock.report(label, shape.pool, progress);
    return 0;
}

std::string cliques_usage() {
    return describe_options(cliques_options);
}

}  // namespace

subcommand cliques_command() {
    return {"cliques", "a cover of the pairs inside each part of a split pool, annealed",
            cliques_usage, run_cliques, cliques_options};
}

}  // namespace wheelwright::search
