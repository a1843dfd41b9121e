// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "tools/search/cover_space.h"
#include "tools/search/rng.h"
#include "tools/search/uncovered_list.h"

namespace wheelwright::search {

// Tickets that must hold every pair of points lying in one part of a split pool; pairs across
// parts are free. With k parts such a cover meets every draw of k + 1 points in two, since two
// of them share a part. The cost counts required pairs on no ticket: it falls pair by pair,
// where the count of uncovered draws of a whole wheel jumps and freezes an annealer.
class clique_cover {
  public:
    // Part i holds the part_sizes[i] positions after those of the parts before it.
    clique_cover(std::span<const int> part_sizes, std::span<const point_set> tickets);

    int pool() const { return pool_; }
    std::size_t cost() const { return uncovered_.size(); }
    std::size_t size() const { return tickets_.size(); }
    std::span<const point_set> tickets() const { return tickets_; }
    point_set ticket(std::size_t index) const { return tickets_[index]; }
    // The two points of a required pair on no ticket, i < cost().
    point_set uncovered_pair(std::size_t i) const { return pairs_[uncovered_[i]]; }

    void add_ticket(point_set ticket);
    // The last ticket takes the dropped one's index.
    void drop_ticket(std::size_t index);
    void swap_point(std::size_t index, point_set out, point_set in);
    // The change of the cost that swap_point(index, out, in) would make, the cover unchanged.
    std::ptrdiff_t swap_change(std::size_t index, point_set out, point_set in) const;
    // Required pairs only this ticket holds.
    std::size_t lost_without(std::size_t index) const;
    // Required pairs on no ticket that a point would join to the points of `ticket`.
    std::size_t gain_of_point(point_set ticket, int point) const;

  private:
    // The rank of a required pair, or -1 for a pair across parts.
    std::int32_t row(int a, int b) const { return row_[pair_index(a, b)]; }
    static std::size_t pair_index(int a, int b) {
        return static_cast<std::size_t>(a) * 64 + static_cast<std::size_t>(b);
    }
    void count_point(point_set others, int point, int step);

    int pool_ = 0;
    std::vector<point_set> tickets_;
    std::vector<std::int32_t> row_;    // per ordered pair of positions
    std::vector<point_set> pairs_;     // per required pair, its two points
    std::vector<std::uint16_t> held_;  // per required pair, the tickets holding it
    uncovered_list uncovered_;
};

// Adds tickets until every required pair is covered: each begins at a random uncovered pair and
// takes, three times, the point joining most uncovered pairs to it (ties broken at random).
void complete_cliques(clique_cover& cover, portable_rng& rng);

// The annealer's move on a clique cover: a random uncovered required pair, a random ticket
// holding one of its points (not changed in the last `tabu` moves, if there is one), and that
// ticket's swap of another point for the pair's other point; with chance `wander`, a random
// ticket's swap of a random point for one of the pair's.
class clique_moves {
  public:
    clique_moves(clique_cover& cover, int tabu, double wander);

    std::size_t cost() const { return cover_.cost(); }
    std::size_t size() const { return cover_.size(); }
    const clique_cover& cover() const { return cover_; }

    std::optional<std::ptrdiff_t> propose(portable_rng& rng);
    void accept();
    // Drops the ticket whose loss uncovers fewest required pairs (ties broken at random).
    bool shrink(portable_rng& rng);

  private:
    struct swap {
        std::size_t index = 0;
        point_set out = 0;
        point_set in = 0;
    };

    bool recently_changed(std::size_t index) const {
        return changed_at_[index] + static_cast<std::uint64_t>(tabu_) >= clock_;
    }

    clique_cover& cover_;
    int tabu_ = 0;
    double wander_ = 0;
    std::vector<std::uint64_t> changed_at_;
    std::uint64_t clock_ = 0;
    swap proposed_;
    std::vector<std::uint32_t> candidates_;
};

}  // namespace wheelwright::search
