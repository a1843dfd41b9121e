// SPDX-License-Identifier: MIT
// Moves per second of the ticket annealer on "4/5" wheels, the loop every long search spends its
// time in. The start is a committed start file (tools/search/starts/, never changed), so a run
// measures the same trajectory on every build, in the state long searches spend their time in: a
// few uncovered draws at the size just below a covering wheel. The label is a digest of the
// wheel reached, which a faster build must leave unchanged.
// Run: build/ci/bench/search_bench

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "tools/search/anneal_core.h"
#include "tools/search/cover_space.h"
#include "tools/search/ticket_cover.h"
#include "tools/search/ticket_moves.h"
#include "tools/search/wheel_io.h"

namespace {

using namespace wheelwright::search;

std::uint64_t digest(std::span<const point_set> tickets) {
    std::uint64_t h = 1469598103934665603ULL;
    for (const auto t : tickets)
        h = (h ^ t) * 1099511628211ULL;
    return h;
}

// state.range(0): pool; range(1): size of its start file; range(2): moves per iteration.
void BM_AnnealFourOfFive(benchmark::State& state) {
    const int pool = static_cast<int>(state.range(0));
    const cover_space space({pool, 5, 4});
    const auto start = tickets_of(load_wheel(std::string(WHEELWRIGHT_SOURCE_DIR) +
                                             "/tools/search/starts/4_5_" + std::to_string(pool) +
                                             "_" + std::to_string(state.range(1)) + ".wheels"));
    std::uint64_t moves = 0;
    std::uint64_t reached = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ticket_cover cover(space, start);
        ticket_moves kind(cover, {});
        portable_rng rng(7);
        const schedule plan{1.0, static_cast<std::uint64_t>(state.range(2)), 0};
        state.ResumeTiming();
        const auto progress = anneal(kind, plan, rng, [](const ticket_moves&, std::uint64_t) {});
        moves += progress.moves;
        reached = digest(cover.tickets());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(moves));
    char label[32];
    std::snprintf(label, sizeof label, "wheel %016llx", static_cast<unsigned long long>(reached));
    state.SetLabel(label);
}

BENCHMARK(BM_AnnealFourOfFive)
    ->Args({20, 356, 3'000'000})
    ->Args({28, 1703, 3'000'000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
