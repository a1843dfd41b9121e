// SPDX-License-Identifier: MIT
#include "tools/search/completion.h"

#include <algorithm>
#include <array>
#include <bit>

namespace wheelwright::search {
namespace {

// Fills, shrinks and trims wheels. derive_tickets and replace_point take a wheel to a smaller pool
// one point at a time, closing the gap after each so that the positions stay contiguous from bit
// 0. complete_cover adds tickets until no draw is uncovered, and drop_redundant removes those that
// cover nothing alone. random_point_outside redraws until it hits a free point, so some position
// below `pool` must be outside `taken`, or it would not return.
point_set random_point_outside(point_set taken, int pool, portable_rng& rng) {
    for (;;) {
        const auto point = point_set{1} << rng.below(static_cast<std::uint64_t>(pool));
        if (!(point & taken)) return point;
    }
}

// A random ticket holding t points of the draw; its other points are random.
point_set random_ticket_covering(point_set draw, const cover_shape& shape, portable_rng& rng) {
    point_set ticket = 0;
    point_set left = draw;
    for (int i = 0; i < shape.minimum_match; ++i) {
        auto pick = left;
        for (auto k = rng.below(static_cast<std::uint64_t>(std::popcount(left))); k > 0; --k)
            pick &= pick - 1;
        // Keeps only the lowest bit left, a uniformly chosen point; removing it from `left` below
        // makes the t picks distinct.
        pick &= 0 - pick;
        ticket |= pick;
        left &= ~pick;
    }
    // The filler may land on further points of the draw, so the ticket can share more than t with
    // it.
    while (std::popcount(ticket) < ticket_size)
        ticket |= random_point_outside(ticket, shape.pool, rng);
    return ticket;
}

// Removes the point from every ticket's numbering: the points above it move down one.
point_set close_gap(point_set ticket, int point) {
    // Removing point 2 from 0b11001 keeps the low part 0b001 and moves 0b11 down to 0b1100, giving
    // 0b1101. If the ticket holds the point itself, it is dropped.
    const point_set below = (point_set{1} << point) - 1;
    return (ticket & below) | ((ticket >> (point + 1)) << point);
}

// The point on fewest tickets, the highest of those tied.
int point_on_fewest_tickets(std::span<const point_set> tickets, int pool) {
    std::array<int, 64> holding{};
    for (const auto t : tickets) {
        for (point_set rest = t; rest; rest &= rest - 1)
            ++holding[static_cast<std::size_t>(std::countr_zero(rest))];
    }
    int point = pool - 1;
    for (int p = pool - 1; p >= 0; --p) {
        if (holding[static_cast<std::size_t>(p)] < holding[static_cast<std::size_t>(point)])
            point = p;
    }
    return point;
}

}  // namespace

void complete_cover(ticket_cover& cover, portable_rng& rng, int samples) {
    const auto& shape = cover.space().shape();
    while (cover.cost() > 0) {
        const auto draw = cover.space().draw(cover.uncovered_draw(rng.index_below(cover.cost())));
        point_set best = 0;
        std::size_t best_gain = 0;
        for (int s = 0; s < samples; ++s) {
            const auto ticket = random_ticket_covering(draw, shape, rng);
            const auto gain = cover.gain_of(ticket);
            if (gain > best_gain) {
                best = ticket;
                best_gain = gain;
            }
        }
        // Without samples `best` is still the empty set. Any ticket made here covers at least the
        // chosen draw, so the loop keeps advancing.
        if (best_gain == 0) best = random_ticket_covering(draw, shape, rng);
        cover.add_ticket(best);
    }
}

std::vector<point_set> derive_tickets(std::vector<point_set> tickets, int from_pool, int to_pool) {
    for (int pool = from_pool; pool > to_pool; --pool) {
        // Counted anew in each round, because the tickets removed and the renumbering change which
        // point is on fewest.
        const int point = point_on_fewest_tickets(tickets, pool);
        const auto bit = point_set{1} << point;
        std::erase_if(tickets, [bit](point_set t) { return (t & bit) != 0; });
        for (auto& t : tickets)
            t = close_gap(t, point);
    }
    return tickets;
}

std::vector<point_set> replace_point(std::vector<point_set> tickets, int from_pool, int to_pool,
                                     portable_rng& rng) {
    for (int pool = from_pool; pool > to_pool; --pool) {
        const int point = point_on_fewest_tickets(tickets, pool);
        const auto bit = point_set{1} << point;
        for (auto& t : tickets) {
            // The removed point counts as taken so that it cannot be drawn again. The draw uses
            // the old numbering and pool size, so it has to come before close_gap.
            if (t & bit) t = (t & ~bit) | random_point_outside(t | bit, pool, rng);
            t = close_gap(t, point);
        }
    }
    return tickets;
}

void drop_redundant(ticket_cover& cover) {
    for (auto i = cover.size(); i-- > 0;) {
        // Asked afresh after each drop: of two identical tickets the later one goes, and the
        // earlier may then be the only one covering its draws and stay.
        if (cover.uncovered_without(i) == 0) cover.drop_ticket(i);
    }
}

}  // namespace wheelwright::search
