// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "tools/search/cover_space.h"
#include "tools/search/rng.h"
#include "tools/search/ticket_cover.h"

namespace wheelwright::search {

// Greedy completion: while a draw is uncovered, take a random uncovered draw and add, out of
// `samples` random tickets covering it, the one covering most uncovered draws.
void complete_cover(ticket_cover& cover, portable_rng& rng, int samples);

// The tickets of a wheel for one pool made into a start for another: for a smaller pool the
// point on fewest tickets goes, with its tickets, until the pool fits (points above it move down
// one); for a larger pool the tickets stay and the new points are left to completion.
std::vector<point_set> derive_tickets(std::vector<point_set> tickets, int from_pool, int to_pool);

// The same for a smaller pool without losing tickets: the point on fewest tickets goes, and each
// ticket holding it takes a random point it lacks instead.
std::vector<point_set> replace_point(std::vector<point_set> tickets, int from_pool, int to_pool,
                                     portable_rng& rng);

// Drops, last first, every ticket that covers no draw alone. A ticket kept stays needed: dropping
// others only leaves it more to cover.
void drop_redundant(ticket_cover& cover);

}  // namespace wheelwright::search
