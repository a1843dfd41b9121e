// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstdint>

#include "tools/search/anneal_core.h"

namespace wheelwright::search {

// Cyclic cooling: the temperature falls in `steps` even steps from `hot` to `cold` over `cycle`
// moves, then is raised to `hot` again, until `moves` are made. At one fixed temperature a part
// design stalls a few triples short; each reheating shakes it loose and each cooling settles it.
struct cooling_cycle {
    double hot = 0.35;
    double cold = 0.1;
    std::uint64_t cycle = 20'000'000;
    int steps = 50;
    std::uint64_t moves = 0;
};

// Whether every step of the cycle gets at least one move (a command refuses a plan that does not).
inline bool moves_every_step(const cooling_cycle& plan) {
    return plan.steps >= 1 && plan.cycle >= static_cast<std::uint64_t>(plan.steps);
}

// The temperature of a step of the cycle.
inline double cycle_temperature(const cooling_cycle& plan, std::uint64_t step) {
    const auto last = static_cast<double>(std::max(1, plan.steps - 1));
    return plan.hot + (plan.cold - plan.hot) * static_cast<double>(step) / last;
}

// The annealer of anneal_core.h run leg by leg, one leg a step at its own fixed temperature,
// with the moves counted across legs: on_covered(moves, made) sees the moves made since the
// start, and a budget of `made` reproduces that wheel, since a shorter last leg changes nothing
// before it ends.
template <move_kind M, typename Covered, typename Stop>
anneal_progress anneal_cycles(M& moves, const cooling_cycle& plan, portable_rng& rng,
                              Covered&& on_covered, Stop&& stop) {
    const auto steps = static_cast<std::uint64_t>(std::max(1, plan.steps));
    const std::uint64_t leg_moves = std::max<std::uint64_t>(1, plan.cycle / steps);
    anneal_progress total;
    for (std::uint64_t leg = 0;; ++leg) {
        const schedule step{cycle_temperature(plan, leg % steps),
                            std::min(leg_moves, plan.moves - total.moves), 0};
        bool stopped = false;
        const auto made = anneal(
            moves, step, rng,
            [&](const M& m, std::uint64_t at) {
                if (m.size() >= total.best_size) return;
                total.best_size = m.size();
                total.moves_at_best = total.moves + at;
                on_covered(m, total.moves_at_best);
            },
            [&] { return stopped = stop(); });
        total.moves += made.moves;
        if (stopped || made.moves < step.moves || total.moves >= plan.moves) break;
    }
    return total;
}

}  // namespace wheelwright::search
