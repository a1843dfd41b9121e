// SPDX-License-Identifier: MIT
#include "tools/search/clique_cover.h"

#include <bit>
#include <numeric>

namespace wheelwright::search {
namespace {

// Keeps, for each required pair, the number of tickets holding it, and offers the moves that lower
// the number of pairs held by none. Tickets change only through add_ticket, drop_ticket and
// swap_point, which all count through count_point, so held_ and uncovered_ stay in step.
// complete_cliques fills a cover greedily; clique_moves then prices a swap in propose and carries
// it out in accept. clique_moves keeps changed_at_ parallel to the tickets, so while it is in use
// tickets must be dropped through shrink, not on the cover directly.
int lowest_point(point_set set) {
    return std::countr_zero(set);
}

// A random position of a set.
point_set any_point_of(point_set set, portable_rng& rng) {
    // Clearing the lowest bit k times leaves the wanted position lowest: from 0b10110 with k = 1
    // the set becomes 0b10100 and 0b00100 is returned. The set must not be empty.
    for (auto k = rng.below(static_cast<std::uint64_t>(point_count(set))); k > 0; --k)
        set &= set - 1;
    return set & (0 - set);
}

// Parts of 11, 11, 12 and 14 points need 55 + 55 + 66 + 91 = 267 pairs.
std::size_t required_pairs(std::span<const int> part_sizes) {
    std::size_t pairs = 0;
    for (const int n : part_sizes)
        pairs += static_cast<std::size_t>(n) * static_cast<std::size_t>(n - 1) / 2;
    return pairs;
}

}  // namespace

clique_cover::clique_cover(std::span<const int> part_sizes, std::span<const point_set> tickets)
    : pool_(std::accumulate(part_sizes.begin(), part_sizes.end(), 0)),
      row_(std::size_t{64} * 64, -1),
      held_(required_pairs(part_sizes), 0),
      uncovered_(required_pairs(part_sizes)) {
    int first = 0;
    for (const int n : part_sizes) {
        for (int b = first; b < first + n; ++b) {
            for (int a = first; a < b; ++a) {
                const auto rank = static_cast<std::int32_t>(pairs_.size());
                // Both orders are stored so that row() needs no sorting of its arguments. The rank
                // is also the pair's index in pairs_ and held_; entries for pairs across parts
                // keep their initial -1.
                row_[pair_index(a, b)] = rank;
                row_[pair_index(b, a)] = rank;
                pairs_.push_back((point_set{1} << a) | (point_set{1} << b));
            }
        }
        first += n;
    }
    // Tickets are counted last, since count_point needs the finished row_ table.
    for (const auto t : tickets)
        add_ticket(t);
}

void clique_cover::count_point(point_set others, int point, int step) {
    for (; others; others &= others - 1) {
        const auto r = row(point, lowest_point(others));
        if (r < 0) continue;
        auto& held = held_[static_cast<std::size_t>(r)];
        // The step is tested first because the count changes inside the condition. Only the
        // changes from 0 to 1 and from 1 to 0 touch the uncovered list.
        if (step > 0 && held++ == 0) uncovered_.remove(static_cast<std::uint32_t>(r));
        if (step < 0 && --held == 0) uncovered_.add(static_cast<std::uint32_t>(r));
    }
}

void clique_cover::add_ticket(point_set ticket) {
    // Each round joins the lowest remaining point to those above it, so a pair is counted once:
    // for points 1, 4 and 7 that is 1 with 4 and 7, then 4 with 7.
    for (point_set rest = ticket; rest; rest &= rest - 1)
        count_point(rest & (rest - 1), lowest_point(rest), +1);
    tickets_.push_back(ticket);
}

void clique_cover::drop_ticket(std::size_t index) {
    const auto ticket = tickets_[index];
    for (point_set rest = ticket; rest; rest &= rest - 1)
        count_point(rest & (rest - 1), lowest_point(rest), -1);
    tickets_[index] = tickets_.back();
    tickets_.pop_back();
}

// `out` must be one point of the ticket and `in` one point it lacks, or the ticket changes size.
// Pairs among the remaining points keep their counts and are not visited.
void clique_cover::swap_point(std::size_t index, point_set out, point_set in) {
    const auto rest = tickets_[index] & ~out;
    count_point(rest, lowest_point(in), +1);
    count_point(rest, lowest_point(out), -1);
    tickets_[index] = rest | in;
}

// A pair held once is lost when `out` leaves, and a pair held by no ticket is won when `in`
// arrives. Losing two and winning three gives -1, a lower cost.
std::ptrdiff_t clique_cover::swap_change(std::size_t index, point_set out, point_set in) const {
    const int o = lowest_point(out);
    const int i = lowest_point(in);
    std::ptrdiff_t change = 0;
    for (point_set rest = tickets_[index] & ~out; rest; rest &= rest - 1) {
        const int x = lowest_point(rest);
        const auto lost = row(o, x);
        if (lost >= 0 && held_[static_cast<std::size_t>(lost)] == 1) ++change;
        const auto won = row(i, x);
        if (won >= 0 && held_[static_cast<std::size_t>(won)] == 0) --change;
    }
    return change;
}

std::size_t clique_cover::lost_without(std::size_t index) const {
    std::size_t lost = 0;
    for (point_set rest = tickets_[index]; rest; rest &= rest - 1) {
        const int a = lowest_point(rest);
        for (point_set more = rest & (rest - 1); more; more &= more - 1) {
            const auto r = row(a, lowest_point(more));
            if (r >= 0 && held_[static_cast<std::size_t>(r)] == 1) ++lost;
        }
    }
    return lost;
}

std::size_t clique_cover::gain_of_point(point_set ticket, int point) const {
    std::size_t gain = 0;
    for (point_set rest = ticket; rest; rest &= rest - 1) {
        const auto r = row(point, lowest_point(rest));
        if (r >= 0 && held_[static_cast<std::size_t>(r)] == 0) ++gain;
    }
    return gain;
}

void complete_cliques(clique_cover& cover, portable_rng& rng) {
    while (cover.cost() > 0) {
        // Starting from an uncovered pair means each new ticket lowers the cost by at least one,
        // so the loop ends.
        auto ticket = cover.uncovered_pair(rng.index_below(cover.cost()));
        while (point_count(ticket) < ticket_size) {
            int best = -1;
            std::size_t best_gain = 0;
            std::uint64_t ties = 0;
            for (int p = 0; p < cover.pool(); ++p) {
                if (ticket & (point_set{1} << p)) continue;
                const auto gain = cover.gain_of_point(ticket, p);
                if (best < 0 || gain > best_gain) {
                    best = p;
                    best_gain = gain;
                    ties = 1;
                } else if (gain == best_gain && rng.below(++ties) == 0) {
                    best = p;
                }
            }
            ticket |= point_set{1} << best;
        }
        cover.add_ticket(ticket);
    }
}

// The clock starts at `tabu` and the stamps at 0, so at the first proposal no ticket counts as
// recently changed. With tabu 2, a ticket changed at clock 3 is passed over at 4 and 5 and free
// again at 6.
clique_moves::clique_moves(clique_cover& cover, int tabu, double wander)
    : cover_(cover),
      tabu_(tabu),
      wander_(wander),
      changed_at_(cover.size(), 0),
      clock_(static_cast<std::uint64_t>(tabu)) {}

std::optional<std::ptrdiff_t> clique_moves::propose(portable_rng& rng) {
    if (cover_.size() == 0 || cover_.cost() == 0) return std::nullopt;
    ++clock_;
    const auto pair = cover_.uncovered_pair(rng.index_below(cover_.cost()));
    candidates_.clear();
    // Now and then a ticket of another part takes the pair's point: the only way a ticket comes
    // to straddle two parts, since the move proper brings a point of the pair's part only to a
    // ticket that holds one already.
    const bool wander = rng.unit() < wander_;
    for (std::size_t i = 0; i < cover_.size() && !wander; ++i) {
        // No ticket holds both points of an uncovered pair, so a count of 1 picks out the tickets
        // holding either point.
        if (point_count(cover_.ticket(i) & pair) == 1 && !recently_changed(i))
            candidates_.push_back(static_cast<std::uint32_t>(i));
    }
    // When every ticket holding a point of the pair was changed recently, the tabu rule is waived
    // rather than the move lost.
    if (candidates_.empty() && !wander) {
        for (std::size_t i = 0; i < cover_.size(); ++i) {
            if (point_count(cover_.ticket(i) & pair) == 1)
                candidates_.push_back(static_cast<std::uint32_t>(i));
        }
    }
    if (candidates_.empty()) {
        // A random ticket (none holds either point, or the move wanders) takes one of them.
        const auto index = rng.index_below(cover_.size());
        const auto ticket = cover_.ticket(index);
        proposed_ = {index, any_point_of(ticket & ~pair, rng), any_point_of(pair & ~ticket, rng)};
    } else {
        const std::size_t index = candidates_[rng.index_below(candidates_.size())];
        const auto ticket = cover_.ticket(index);
        // The ticket holds exactly one point of the pair, so this leaves the single other point,
        // and the point already held is never the one swapped out.
        proposed_ = {index, any_point_of(ticket & ~pair, rng), pair & ~ticket};
    }
    return cover_.swap_change(proposed_.index, proposed_.out, proposed_.in);
}

// Carries out the last proposal without checking it, so it must follow a propose that returned a
// value, with the cover unchanged in between.
void clique_moves::accept() {
    cover_.swap_point(proposed_.index, proposed_.out, proposed_.in);
    changed_at_[proposed_.index] = clock_;
}

bool clique_moves::shrink(portable_rng& rng) {
    if (cover_.size() <= 1) return false;
    const auto best = least_at_random(
        cover_.size(), [&](std::size_t i) { return cover_.lost_without(i); }, rng);
    cover_.drop_ticket(best);
    // drop_ticket moved the last ticket to this index, so its stamp has to follow it.
    changed_at_[best] = changed_at_.back();
    changed_at_.pop_back();
    return true;
}

}  // namespace wheelwright::search
