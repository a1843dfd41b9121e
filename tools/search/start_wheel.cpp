// SPDX-License-Identifier: MIT
#include "tools/search/start_wheel.h"

#include "engine/wheel_narrowing.h"
#include "tools/search/completion.h"
#include "tools/search/wheel_io.h"

namespace wheelwright::search {

// Turns an option's word into a way of shrinking a wheel, and loads the tickets a search begins
// from by that way. The choice counts only when the wheel's pool is larger than the one wanted.
// From a pool of 20, replace takes the random route for 18, but for 22 the tickets go to
// derive_tickets whatever was chosen.
derivation derivation_of(std::string_view name) {
    if (name == "delete") return derivation::delete_point;
    if (name == "narrow") return derivation::narrow;
    if (name == "replace") return derivation::replace_point;
    throw wheel_io_error("a start is derived by delete, narrow or replace, not '" +
                         std::string(name) + "'");
}

std::vector<point_set> start_tickets(const cover_shape& shape, std::string_view label,
                                     const std::optional<std::string>& path, derivation how,
                                     portable_rng* rng) {
    if (!path) return {};
    const auto wheel = load_wheel(*path);
    if (wheel.label != label) {
        throw wheel_io_error(*path + ": a " + wheel.label + " wheel cannot start a " +
                             std::string(label) + " search");
    }
    if (how == derivation::narrow && shape.pool < wheel.pool) {
        // The loaded wheel is const, so a copy takes the narrowed positions. Its pool field keeps
        // the old value, and only its tickets are returned.
        auto narrowed = wheel;
        narrowed.positions = narrow_wheel(wheel.positions, shape.pool);
        return tickets_of(narrowed);
    }
    if (how == derivation::replace_point && shape.pool < wheel.pool) {
        // Checked only on this path, so callers without a generator can still use the other
        // derivations.
        if (!rng) throw wheel_io_error("this search cannot replace points of a start");
        return replace_point(tickets_of(wheel), wheel.pool, shape.pool, *rng);
    }
    return derive_tickets(tickets_of(wheel), wheel.pool, shape.pool);
}

}  // namespace wheelwright::search
