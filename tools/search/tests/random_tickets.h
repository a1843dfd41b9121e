// SPDX-License-Identifier: MIT
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/search/cover_space.h"
#include "tools/search/rng.h"

namespace wheelwright::search {

// A ticket of five random positions of the pool: test wheels that cover by chance.
inline point_set random_ticket(int pool, portable_rng& rng) {
    point_set ticket = 0;
    while (std::popcount(ticket) < ticket_size)
        ticket |= point_set{1} << rng.below(static_cast<std::uint64_t>(pool));
    return ticket;
}

inline std::vector<point_set> random_tickets(int pool, int count, portable_rng& rng) {
    std::vector<point_set> tickets;
    tickets.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        tickets.push_back(random_ticket(pool, rng));
    return tickets;
}

}  // namespace wheelwright::search
