// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "tools/search/anneal_core.h"
#include "tools/search/cover_space.h"
#include "tools/search/ticket_moves.h"

namespace wheelwright::search {

struct ticket_search_settings {
    ticket_move_settings moves;
    schedule plan;
    int samples = 64;  // tickets weighed per step of the greedy completion
};

// Called with every covering wheel smaller than those before it and the moves made so far.
using covered_wheel = std::function<void(std::span<const point_set>, std::uint64_t moves)>;
// Asked now and then whether to end the run early.
using stop_request = std::function<bool()>;

// Greedy completion of the start, then annealing on single tickets; everything random comes from
// one generator seeded with `seed`.
anneal_progress search_tickets(
    const cover_shape& shape, std::span<const point_set> start,
    const ticket_search_settings& settings, std::uint64_t seed, const covered_wheel& on_covered,
    const stop_request& stop = [] { return false; });

}  // namespace wheelwright::search
