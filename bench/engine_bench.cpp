// SPDX-License-Identifier: MIT
// Speed of the engine's hot paths: verifying the whole catalogue, and filling one coupon page.
// Run: build/ci/bench/engine_bench

#include <benchmark/benchmark.h>

#include "engine/catalogue.h"
#include "engine/coupon.h"
#include "engine/guarantee_check.h"
#include "platform/system_random_source.h"

namespace {

using namespace wheelwright;

void BM_CheckWholeCatalogue(benchmark::State& state) {
    std::size_t tickets = 0;
    for (auto _ : state) {
        bool all = true;
        // Starts over in each iteration, so the counter reports the tickets of one pass over the
        // catalogue, not a sum over all iterations.
        tickets = 0;
        for (const auto& entry : wheel_catalogue()) {
            // The label's first character is the minimum match: "4/5" gives '4' - '0' = 4. The
            // check stands left of &&, so every wheel is still verified after one has failed and
            // the work timed stays the same.
            all = meets_guarantee(entry.label[0] - '0', entry.pool, entry.pattern) && all;
            tickets += entry.ticket_count();
        }
        if (!all) state.SkipWithError("a wheel breaks its guarantee");
        benchmark::DoNotOptimize(all);
    }
    state.counters["wheels"] = static_cast<double>(wheel_catalogue().size());
    state.counters["tickets"] = static_cast<double>(tickets);
}
BENCHMARK(BM_CheckWholeCatalogue)->Unit(benchmark::kMillisecond);

void BM_CheckLargestWheelOfLabel(benchmark::State& state, const char* label) {
    const catalogue_entry* largest = nullptr;
    // The search for the largest pool runs before the timed loop, so only the guarantee check is
    // measured.
    for (const auto& entry : wheel_catalogue()) {
        if (entry.label == label && (!largest || entry.pool > largest->pool)) largest = &entry;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(meets_guarantee(label[0] - '0', largest->pool, largest->pattern));
    }
    state.counters["pool"] = largest->pool;
}
BENCHMARK_CAPTURE(BM_CheckLargestWheelOfLabel, two_of_five, "2/5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckLargestWheelOfLabel, three_of_five, "3/5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckLargestWheelOfLabel, four_of_five, "4/5")->Unit(benchmark::kMillisecond);

// One page as the results screen fills it: header and five lines, from the middle of the wheel.
void BM_FillResultsPage(benchmark::State& state, const char* label, int pool) {
    const auto wheel = find_wheel(label, pool);
    // Returning here, before the loop starts, keeps the empty optional from being dereferenced
    // below.
    if (!wheel) {
        state.SkipWithError("this wheel is not in the catalogue yet");
        return;
    }
    system_random_source random(7);
    // Shuffled once outside the loop: the timing covers building the header and lines, not the
    // draw order.
    const auto nos = shuffled_draw_order(random);
    // The integer division comes first, so the result is the index of a page's first ticket: 11
    // pages give 11 / 2 = 5, then 5 * 5 = ticket 25, the start of page 6.
    const int middle = page_count(wheel->size()) / 2 * tickets_per_page;
    for (auto _ : state) {
        auto header = coupon_header(middle, wheel->size());
        auto lines = coupon_page(*wheel, nos, middle);
        benchmark::DoNotOptimize(header);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK_CAPTURE(BM_FillResultsPage, four_of_five_30, "4/5", 30);
BENCHMARK_CAPTURE(BM_FillResultsPage, three_of_five_59, "3/5", 59);

}  // namespace
