// SPDX-License-Identifier: MIT
#include "tools/search/ticket_moves.h"

#include <algorithm>
#include <bit>

namespace wheelwright::search {
namespace {

// The k-th member (from 0) of a set, lowest first.
point_set member(point_set set, std::size_t k) {
    for (; k > 0; --k)
        set &= set - 1;
    return set & (0 - set);
}

point_set random_member(point_set set, portable_rng& rng) {
    return member(set, rng.index_below(static_cast<std::size_t>(point_count(set))));
}

}  // namespace

ticket_moves::ticket_moves(ticket_cover& cover, ticket_move_settings settings)
    : cover_(cover),
      settings_(settings),
      changed_at_(cover.size(), 0),
      clock_(static_cast<std::uint64_t>(settings.tabu)) {}

// A random ticket meeting the draw in t-1 points, found through the draw's (t-1)-subsets: an
// uncovered draw meets no ticket in t, so each such ticket stands under exactly one of them.
std::size_t ticket_moves::pick_ticket(point_set draw, portable_rng& rng) {
    const auto& space = cover_.space();
    candidates_.clear();
    std::size_t all = 0;
    for_each_subset(draw, space.shape().minimum_match - 1, [&](point_set lower) {
        for (const auto index : cover_.tickets_through(colex_rank(lower))) {
            ++all;
            if (!recently_changed(index)) candidates_.push_back(index);
        }
    });
    if (!candidates_.empty()) return candidates_[rng.index_below(candidates_.size())];
    if (all > 0) {
        for_each_subset(draw, space.shape().minimum_match - 1, [&](point_set lower) {
            for (const auto index : cover_.tickets_through(colex_rank(lower)))
                candidates_.push_back(index);
        });
        return candidates_[rng.index_below(candidates_.size())];
    }
    return rng.index_below(cover_.size());
}

std::optional<std::ptrdiff_t> ticket_moves::propose(portable_rng& rng) {
    if (cover_.size() == 0 || cover_.cost() == 0) return std::nullopt;
    ++clock_;
    const auto draw = cover_.space().draw(cover_.uncovered_draw(rng.index_below(cover_.cost())));
    if (settings_.choice == ticket_choice::best) {
        if (const auto change = propose_best(draw, rng)) return change;
    }
    const auto index = pick_ticket(draw, rng);
    const auto ticket = cover_.ticket(index);
    const auto out = random_member(ticket & ~draw, rng);
    const auto in = random_member(draw & ~ticket, rng);
    proposed_ = {index, out, in};
    return cover_.swap_change(index, out, in);
}

// Every swap that covers the draw, from the tickets meeting it in t-1 points that are not tabu;
// the one that uncovers fewest others is proposed (ties broken at random).
std::optional<std::ptrdiff_t> ticket_moves::propose_best(point_set draw, portable_rng& rng) {
    candidates_.clear();
    for_each_subset(draw, cover_.space().shape().minimum_match - 1, [&](point_set lower) {
        for (const auto index : cover_.tickets_through(colex_rank(lower))) {
            if (!recently_changed(index)) candidates_.push_back(index);
        }
    });
    std::optional<std::ptrdiff_t> best;
    std::uint64_t ties = 0;
    for (const auto index : candidates_) {
        const auto ticket = cover_.ticket(index);
        for (point_set outs = ticket & ~draw; outs; outs &= outs - 1) {
            for (point_set ins = draw & ~ticket; ins; ins &= ins - 1) {
                const auto out = outs & (0 - outs);
                const auto in = ins & (0 - ins);
                const auto change = cover_.swap_change(index, out, in);
                if (!best || change < *best) {
                    best = change;
                    ties = 1;
                    proposed_ = {index, out, in};
                } else if (change == *best && rng.below(++ties) == 0) {
                    proposed_ = {index, out, in};
                }
            }
        }
    }
    return best;
}

void ticket_moves::accept() {
    cover_.swap_point(proposed_.index, proposed_.out, proposed_.in);
    changed_at_[proposed_.index] = clock_;
    if (settings_.repair_single && cover_.cost() == 1) replace_for_single_draw();
}

void ticket_moves::drop(std::size_t index) {
    cover_.drop_ticket(index);
    changed_at_[index] = changed_at_.back();
    changed_at_.pop_back();
}

bool ticket_moves::shrink(portable_rng& rng) {
    if (cover_.size() <= 1) return false;
    const auto best = least_at_random(
        cover_.size(), [&](std::size_t i) { return cover_.uncovered_without(i); }, rng);
    drop(best);
    return true;
}

void cut_to_size(ticket_moves& moves, std::size_t size, portable_rng& rng) {
    while (moves.size() > size && moves.shrink(rng)) {
    }
}

// With one draw uncovered, every ticket covering it is tried in turn; if adding it leaves some
// ticket it overlaps with nothing of its own to cover, the two trade places and the wheel is
// covered at the same size.
bool ticket_moves::replace_for_single_draw() {
    const auto& shape = cover_.space().shape();
    const auto draw = cover_.space().draw(cover_.uncovered_draw(0));
    const point_set outside = ((point_set{1} << shape.pool) - 1) & ~draw;
    bool done = false;
    for (int inside = shape.minimum_match; inside <= std::min(shape.draw_size, ticket_size);
         ++inside) {
        for_each_subset(draw, inside, [&](point_set from_draw) {
            if (done) return;
            for_each_subset(outside, ticket_size - inside, [&](point_set rest) {
                if (!done) done = drop_redundant_near(from_draw | rest);
            });
        });
    }
    return done;
}

// A ticket sharing a t-subset with `added` that covers nothing alone once `added` is in gives its
// place to it; false when there is none (the wheel is then unchanged).
bool ticket_moves::drop_redundant_near(point_set added) {
    const int t = cover_.space().shape().minimum_match;
    candidates_.clear();
    for_each_subset(added, t - 1, [&](point_set lower) {
        for (const auto index : cover_.tickets_through(colex_rank(lower))) {
            if (point_count(cover_.ticket(index) & added) >= t) candidates_.push_back(index);
        }
    });
    std::sort(candidates_.begin(), candidates_.end());
    candidates_.erase(std::unique(candidates_.begin(), candidates_.end()), candidates_.end());
    for (const auto index : candidates_) {
        if (cover_.redundant_beside(index, added)) {
            cover_.add_ticket(added);
            changed_at_.push_back(clock_);
            drop(index);
            return true;
        }
    }
    return false;
}

}  // namespace wheelwright::search
