// SPDX-License-Identifier: MIT
#include "tools/search/ticket_search.h"

#include "tools/search/completion.h"

namespace wheelwright::search {

// Builds the draw space, the wheel and its moves as locals, each holding a reference to the one
// before, so their order of declaration matters, and hands the moves to the annealer.
anneal_progress search_tickets(const cover_shape& shape, std::span<const point_set> start,
                               const ticket_search_settings& settings, std::uint64_t seed,
                               const covered_wheel& on_covered, const stop_request& stop) {
    const cover_space space(shape);
    ticket_cover cover(space, start);
    portable_rng rng(seed);
    complete_cover(cover, rng, settings.samples);
    // Made only after the completion, because the constructor sizes its per-ticket change times
    // from the cover's size at that moment.
    ticket_moves moves(cover, settings.moves);
    return anneal(
        moves, settings.plan, rng,
        [&](const ticket_moves& m, std::uint64_t made) { on_covered(m.cover().tickets(), made); },
        stop);
}

}  // namespace wheelwright::search
