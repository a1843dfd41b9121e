// SPDX-License-Identifier: MIT
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "tools/search/rng.h"

namespace wheelwright::search {

// How long and how hot one run is. The temperature stays fixed: at the sizes that matter a
// fixed temperature finds as much as any cooling, and a run can go on for as long as it pays.
struct schedule {
    double temperature = 0.5;
    std::uint64_t moves = 0;       // the budget: a run is reproduced by its budget, not its time
    std::size_t stop_at_size = 0;  // stop once a covering wheel this small is found
};

// Metropolis acceptance at a fixed temperature; an increase of the cost by d is taken with
// chance e^(-d/T), from a table so that a step costs one draw and one comparison.
class metropolis {
  public:
    explicit metropolis(double temperature);
    bool accepts(std::size_t increase, portable_rng& rng) const;

  private:
    std::vector<double> chance_;
};

// What the annealer needs of a way to change a wheel. The cost is the number of uncovered draws.
// propose() picks one random change and returns how it would change the cost, leaving the wheel
// as it is (nothing when no change could be made); accept() makes the change last proposed (a
// move kind may look for a cheap improvement there too). shrink() is called when nothing is
// uncovered: it removes a ticket or an orbit and returns false when the wheel cannot get smaller.
template <typename M>
concept move_kind = requires(M m, portable_rng& rng) {
    { m.cost() } -> std::convertible_to<std::size_t>;
    { m.size() } -> std::convertible_to<std::size_t>;
    { m.propose(rng) } -> std::same_as<std::optional<std::ptrdiff_t>>;
    m.accept();
    { m.shrink(rng) } -> std::same_as<bool>;
};

struct anneal_progress {
    std::uint64_t moves = 0;  // moves made, up to the budget
    std::size_t best_size = std::numeric_limits<std::size_t>::max();
    std::uint64_t moves_at_best = 0;  // the budget that reproduces the best wheel
};

// The moves between two questions whether to stop.
inline constexpr std::uint64_t stop_interval = 4096;

// Anneals at a fixed size and descends on success: whenever every draw is covered the wheel goes
// to on_covered(moves, moves_made) and loses a ticket (or orbit), and the search goes on one
// smaller. Everything random comes from `rng`, so seed and budget decide the outcome; stop() is
// asked every few thousand moves whether to end early (a wall-clock limit, say), which ends the
// run sooner but never changes what it finds up to then.
template <move_kind M, typename Covered, typename Stop>
anneal_progress anneal(M& moves, const schedule& plan, portable_rng& rng, Covered&& on_covered,
                       Stop&& stop) {
    const metropolis rule(plan.temperature);
    anneal_progress progress;
    for (;;) {
        if (moves.cost() == 0) {
            if (moves.size() < progress.best_size) {
                progress.best_size = moves.size();
                progress.moves_at_best = progress.moves;
                on_covered(moves, progress.moves);
            }
            if (moves.size() <= plan.stop_at_size || !moves.shrink(rng)) break;
            continue;
        }
        if (progress.moves >= plan.moves) break;
        if (progress.moves % stop_interval == 0 && stop()) break;
        ++progress.moves;
        const auto change = moves.propose(rng);
        if (!change) continue;
        if (*change > 0 && !rule.accepts(static_cast<std::size_t>(*change), rng)) continue;
        moves.accept();
    }
    return progress;
}

template <move_kind M, typename Covered>
anneal_progress anneal(M& moves, const schedule& plan, portable_rng& rng, Covered&& on_covered) {
    return anneal(moves, plan, rng, on_covered, [] { return false; });
}

}  // namespace wheelwright::search
