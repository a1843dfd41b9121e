// SPDX-License-Identifier: MIT
#include "tools/search/orbit_search.h"

namespace wheelwright::search {

// Completes the start to a full cover, then anneals it, passing improved selections to the caller;
// the same inputs and seed repeat the same run.
anneal_progress search_orbits(const orbit_cover_model& model, std::span<const std::uint32_t> start,
                              const orbit_search_settings& settings, std::uint64_t seed,
                              const covered_orbits& on_covered) {
    portable_rng rng(seed);
    orbit_moves moves(model, start, settings.moves);
    moves.complete(rng);
    const auto found = [&](const orbit_moves& m, std::uint64_t made) {
        on_covered(m.chosen(), made);
    };
    // When cooling is set, settings.plan is ignored and the stop callback never ends the run
    // early.
    if (settings.cooling)
        return anneal_cycles(moves, *settings.cooling, rng, found, [] { return false; });
    return anneal(moves, settings.plan, rng, found);
}

}  // namespace wheelwright::search
