// SPDX-License-Identifier: MIT
#include "tools/search/ticket_cover.h"

#include <algorithm>
#include <bit>

namespace wheelwright::search {

ticket_cover::ticket_cover(const cover_space& space, std::span<const point_set> tickets)
    : space_(space),
      draw_cover_(space.draw_count(), 0),
      uncovered_(space.draw_count(), space.draws()),
      through_lower_(space.lower_subset_count()),
      seen_(space.draw_count(), 0),
      scan_limit_(2 * space.draws_per_subset() *
                  static_cast<std::size_t>(space.lower_subsets_in(ticket_size - 1))) {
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
        space_.for_each_draw_holding(rest | through, [&](std::uint32_t draw, point_set) {
            set_draw_cover(draw, step);
            return true;
        });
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
// made of its lowest t-1 points of the rest, that is when none of its further points of the
// rest lies below the highest point of `lower`.
std::ptrdiff_t ticket_cover::swap_change(std::size_t index, point_set out, point_set in) const {
    const int t = space_.shape().minimum_match;
    const auto rest = tickets_[index] & ~out;
    std::ptrdiff_t change = 0;
    const auto walk = [&](point_set moving, point_set other, auto&& count) {
        for_each_subset(rest, t - 1, [&](point_set lower) {
            const point_set below_top = lower == 0 ? 0 : std::bit_floor(lower) - 1;
            space_.for_each_draw_holding(lower | moving, [&](std::uint32_t d, point_set draw) {
                if (draw & other) return true;
                const auto further = draw & rest & ~lower;
                if (further & below_top) return true;
                count(d, t - 1 + (further == 0 ? 0 : point_count(further)));
                return true;
            });
        });
    };
    if (space_.single_extra()) {
        change += count_through_single(rest, out, in, true);
    } else {
        walk(out, in, [&](std::uint32_t d, int shared) {
            if (draw_cover_[d] == space_.lower_subsets_in(shared)) ++change;
        });
    }
    // An uncovered draw holding `in` and t-1 points of the rest becomes covered (it cannot hold
    // `out` as well: it would be covered already). With few uncovered draws, reading them in a
    // row is cheaper than walking the draws through `in`; both count the same draws.
    if (uncovered_.size() <= scan_limit_) {
        for (const auto draw : uncovered_.keys()) {
            if ((draw & in) && point_count(draw & rest) >= t - 1) --change;
        }
        return change;
    }
    if (space_.single_extra()) return change - count_through_single(rest, in, out, false);
    walk(in, out, [&](std::uint32_t d, int) {
        if (draw_cover_[d] == 0) --change;
    });
    return change;
}

// swap_change's walk when a draw is a t-subset and one more position: the draws through
// lower | moving are that set with each other position e added. All but a few hold no further
// point of the rest, so one tight loop counts them all as such, and the few (e = other, e in the
// rest) are corrected afterwards. Losing: draws that lose their last incidences; gaining:
// uncovered draws.
std::ptrdiff_t ticket_cover::count_through_single(point_set rest, point_set moving, point_set other,
                                                  bool losing) const {
    const int t = space_.shape().minimum_match;
    const auto plain = static_cast<std::uint16_t>(losing ? space_.lower_subsets_in(t - 1) : 0);
    const auto fuller = static_cast<std::uint16_t>(losing ? space_.lower_subsets_in(t) : 0);
    std::ptrdiff_t found = 0;
    for_each_subset(rest, t - 1, [&](point_set lower) {
        const auto subset = lower | moving;
        const auto ranks = space_.ranks_holding(subset);
        for (const auto d : ranks)
            found += draw_cover_[d] == plain;
        const point_set others = space_.everything() & ~subset;
        const point_set below_top = lower == 0 ? 0 : std::bit_floor(lower) - 1;
        for (point_set special = (rest & ~lower) | other; special; special &= special - 1) {
            const auto e = special & (0 - special);
            const auto d = ranks[static_cast<std::size_t>(point_count(others & (e - 1)))];
            found -= draw_cover_[d] == plain;
            if (e != other && !(e & below_top)) found += draw_cover_[d] == fuller;
        }
    });
    return found;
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
        space_.for_each_draw_holding(subset, [&](std::uint32_t d, point_set draw) {
            if (!first_visit(d)) return true;
            const int own = space_.subsets_in(point_count(ticket & draw));
            if (draw_cover_[d] == own) ++lost;
            return true;
        });
    });
    return lost;
}

bool ticket_cover::redundant_beside(std::size_t index, point_set added) const {
    const auto ticket = tickets_[index];
    const int t = space_.shape().minimum_match;
    bool redundant = true;
    for_each_subset(ticket, t, [&](point_set subset) {
        if (!redundant) return;
        space_.for_each_draw_holding(subset, [&](std::uint32_t d, point_set draw) {
            const int own = space_.subsets_in(point_count(ticket & draw));
            if (draw_cover_[d] == own && point_count(added & draw) < t) redundant = false;
            return redundant;
        });
    });
    return redundant;
}

std::size_t ticket_cover::gain_of(point_set ticket) {
    std::size_t gain = 0;
    begin_walk();
    for_each_subset(ticket, space_.shape().minimum_match, [&](point_set subset) {
        space_.for_each_draw_holding(subset, [&](std::uint32_t d, point_set) {
            if (draw_cover_[d] == 0 && first_visit(d)) ++gain;
            return true;
        });
    });
    return gain;
}

}  // namespace wheelwright::search
