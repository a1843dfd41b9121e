// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "tools/search/anneal_core.h"
#include "tools/search/cyclic_cooling.h"
#include "tools/search/orbit_moves.h"

namespace wheelwright::search {

struct orbit_search_settings {
    orbit_move_settings moves;
    schedule plan;                         // a fixed temperature,
    std::optional<cooling_cycle> cooling;  // or, when given, cyclic cooling within its budget
};

// Called with every covering union of orbits smaller than those before it and the moves made.
using covered_orbits = std::function<void(std::span<const std::uint32_t>, std::uint64_t moves)>;

// Greedy completion of the start (ticket orbits of the model), then annealing over whole orbits;
// everything random comes from one generator seeded with `seed`.
anneal_progress search_orbits(const orbit_cover_model& model, std::span<const std::uint32_t> start,
                              const orbit_search_settings& settings, std::uint64_t seed,
                              const covered_orbits& on_covered);

}  // namespace wheelwright::search
