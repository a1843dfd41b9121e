// Simulated annealing over whole orbits: a faster route than the ILP solver to small covers of
// the orbit model, once the model has more orbits than cbc's heuristics handle well.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "cover_model.hpp"

namespace orbit_cover_ilp {

struct OrbitAnnealSettings {
    std::uint64_t seed = 1;
    std::uint64_t moves = 100'000'000;      // whole budget; fixes the result for a seed
    std::uint64_t level_moves = 2'000'000;  // one cooling schedule at a given ticket budget
    double hot = 1.0;    // temperatures in tickets of the average orbit, at a schedule's start
    double cold = 0.05;  // and at its end
};

// Called with each cover of fewer tickets than any before: the chosen columns.
using CoverSink = std::function<void(const std::vector<std::uint32_t>&)>;

// From `start` (a cover, or empty for a greedy one) keeps the tickets within a budget and swaps
// one orbit for another that covers an uncovered draw orbit, the cost being the uncovered
// draws. Each full cover is reported and its least needed orbit dropped, lowering the budget;
// a schedule that ends short of a cover starts again at the same budget.
std::vector<std::uint32_t> anneal_cover(const CoverModel& model,
                                        const OrbitAnnealSettings& settings,
                                        std::vector<std::uint32_t> start, const CoverSink& sink);

// Cheapest orbits per newly covered draw first, then orbits no longer needed dropped.
std::vector<std::uint32_t> greedy_cover(const CoverModel& model);

}  // namespace orbit_cover_ilp
