// SPDX-License-Identifier: MIT
#include "tools/search/ticket_cover.h"

#include <algorithm>
#include <bit>

namespace wheelwright::search {

ticket_cover::ticket_cover(const cover_space& space, std::span<const point_set> tickets)
    : space_(space),
      draw_cover_(space.draw_count(), 0),
      uncovered_(space.draw_count()),
      through_lower_(space.lower_subset_count()),
      seen_(space.draw_count(), 0) {
    for (const auto t : tickets)
        add_ticket(t);
}

void ticket_cover::set_draw_cover(std::uint32_t draw, int step) {
    auto& cover = draw_cover_[draw];
    cover = static_cast<std::uint16_t>(cover + step);
    if (step > 0 && cover == step) {
        uncovered_.remove(draw);
    } else if (step < 0 && cover == 0) {
        uncovered_.add(draw);
    }
}

// Counts the ticket's t-subsets that hold every point of `through` up or down by one.
void ticket_cover::count_subsets(point_set ticket, point_set through, int step) {
    const int t = space_.shape().minimum_match;
    const int fixed = point_count(through);
    for_each_subset(ticket & ~through, t - fixed, [&](point_set rest) {
        const auto s = colex_rank(rest | through);
        for (const auto& held : space_.draws_holding(s))
            set_draw_cover(held.rank, step);
    });
}

void ticket_cover::list_under_lower(point_set ticket, point_set through, std::uint32_t index,
                                    bool add) {
    const int lower = space_.shape().minimum_match - 1;
    const int fixed = point_count(through);
    for_each_subset(ticket & ~through, lower - fixed, [&](point_set rest) {
        auto& list = through_lower_[colex_rank(rest | through)];
        if (add) {
            list.push_back(index);
        } else {
            const auto it = std::find(list.begin(), list.end(), index);
            *it = list.back();
            list.pop_back();
        }
    });
}

void ticket_cover::add_ticket(point_set ticket) {
    const auto index = static_cast<std::uint32_t>(tickets_.size());
    tickets_.push_back(ticket);
    count_subsets(ticket, 0, +1);
    list_under_lower(ticket, 0, index, true);
}

void ticket_cover::drop_ticket(std::size_t index) {
    const auto last = static_cast<std::uint32_t>(tickets_.size() - 1);
    const auto dropped = tickets_[index];
    count_subsets(dropped, 0, -1);
    list_under_lower(dropped, 0, static_cast<std::uint32_t>(index), false);
    if (index != last) {
        const auto moved = tickets_[last];
        list_under_lower(moved, 0, last, false);
        list_under_lower(moved, 0, static_cast<std::uint32_t>(index), true);
        tickets_[index] = moved;
    }
    tickets_.pop_back();
}

void ticket_cover::swap_point(std::size_t index, point_set out, point_set in) {
    const auto i = static_cast<std::uint32_t>(index);
    const auto before = tickets_[index];
    // Only the subsets through the moving point change; the rest of the ticket keeps its counts.
    list_under_lower(before, out, i, false);
    const auto after = (before & ~out) | in;
    tickets_[index] = after;
    count_subsets(after, in, +1);
    count_subsets(before, out, -1);
    list_under_lower(after, in, i, true);
}

// A draw holding r and c points of the rest of the ticket loses C(c, t-1) incidences when r
// goes, and one holding a gains as many when a comes; a draw holding both keeps its count. A
// draw stands under several of the changing t-subsets when c > t-1; it is counted under the one
// made of its lowest t-1 points of the rest.
std::ptrdiff_t ticket_cover::swap_change(std::size_t index, point_set out, point_set in) const {
    const int t = space_.shape().minimum_match;
    const auto rest = tickets_[index] & ~out;
    std::ptrdiff_t change = 0;
    const auto walk = [&](point_set moving, point_set other, auto&& count) {
        for_each_subset(rest, t - 1, [&](point_set lower) {
            for (const auto& held : space_.draws_holding(colex_rank(lower | moving))) {
                if (held.draw & other) continue;
                const auto shared = held.draw & rest;
                if (shared != lower && lowest_points(shared, t - 1) != lower) continue;
                count(held.rank, point_count(shared));
            }
        });
    };
    walk(out, in, [&](std::uint32_t d, int shared) {
        if (draw_cover_[d] == space_.lower_subsets_in(shared)) ++change;
    });
    walk(in, out, [&](std::uint32_t d, int) {
        if (draw_cover_[d] == 0) --change;
    });
    return change;
}

void ticket_cover::begin_walk() {
    if (++walk_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        walk_ = 1;
    }
}

std::size_t ticket_cover::uncovered_without(std::size_t index) {
    const auto ticket = tickets_[index];
    std::size_t lost = 0;
    begin_walk();
    for_each_subset(ticket, space_.shape().minimum_match, [&](point_set subset) {
        for (const auto& held : space_.draws_holding(colex_rank(subset))) {
            if (!first_visit(held.rank)) continue;
            const int own = space_.subsets_in(point_count(ticket & held.draw));
            if (draw_cover_[held.rank] == own) ++lost;
        }
    });
    return lost;
}

bool ticket_cover::redundant_beside(std::size_t index, point_set added) const {
    const auto ticket = tickets_[index];
    const int t = space_.shape().minimum_match;
    bool redundant = true;
    for_each_subset(ticket, t, [&](point_set subset) {
        if (!redundant) return;
        for (const auto& held : space_.draws_holding(colex_rank(subset))) {
            const int own = space_.subsets_in(point_count(ticket & held.draw));
            if (draw_cover_[held.rank] == own && point_count(added & held.draw) < t) {
                redundant = false;
                return;
            }
        }
    });
    return redundant;
}

std::size_t ticket_cover::gain_of(point_set ticket) {
    std::size_t gain = 0;
    begin_walk();
    for_each_subset(ticket, space_.shape().minimum_match, [&](point_set subset) {
        for (const auto& held : space_.draws_holding(colex_rank(subset))) {
            if (draw_cover_[held.rank] == 0 && first_visit(held.rank)) ++gain;
        }
    });
    return gain;
}

}  // namespace wheelwright::search
