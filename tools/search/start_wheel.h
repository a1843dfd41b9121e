// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/search/cover_space.h"
#include "tools/search/rng.h"

namespace wheelwright::search {

// How a start for a smaller pool is made from a larger pool's wheel: delete the point on fewest
// tickets with its tickets (leaves draws to complete), narrow every ticket by the engine's rule
// (keeps the guarantee; engine/wheel_narrowing.h), or put a random point in the deleted one's
// place on its tickets (keeps every ticket; needs a generator).
enum class derivation { delete_point, narrow, replace_point };

// The tickets a search begins from: none, or those of a wheel file, derived to the shape's pool
// when the file's pool differs. The file's label must be the shape's.
std::vector<point_set> start_tickets(const cover_shape& shape, std::string_view label,
                                     const std::optional<std::string>& path,
                                     derivation how = derivation::delete_point,
                                     portable_rng* rng = nullptr);

// "delete", "narrow" or "replace", as an option gives it.
derivation derivation_of(std::string_view name);

}  // namespace wheelwright::search
