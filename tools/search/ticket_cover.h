// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "tools/search/cover_space.h"
#include "tools/search/uncovered_list.h"

namespace wheelwright::search {

// A wheel of single tickets with the counters that make a change cheap: for every draw the
// number of (ticket, t-subset) incidences inside it (zero means uncovered), the uncovered draws as
// a swap-remove list, and the tickets listed under each of their (t-1)-subsets.
class ticket_cover {
  public:
    ticket_cover(const cover_space& space, std::span<const point_set> tickets);

    const cover_space& space() const { return space_; }
    std::size_t cost() const { return uncovered_.size(); }
    std::size_t size() const { return tickets_.size(); }
    std::span<const point_set> tickets() const { return tickets_; }
    point_set ticket(std::size_t index) const { return tickets_[index]; }
    std::uint32_t uncovered_draw(std::size_t i) const { return uncovered_[i]; }
    // The tickets holding a (t-1)-subset, by its colex rank.
    std::span<const std::uint32_t> tickets_through(std::uint32_t lower_rank) const {
        return through_lower_[lower_rank];
    }

    void add_ticket(point_set ticket);
    // The last ticket takes the dropped one's index.
    void drop_ticket(std::size_t index);
    void swap_point(std::size_t index, point_set out, point_set in);
    // The change of the cost that swap_point(index, out, in) would make, the wheel unchanged.
    std::ptrdiff_t swap_change(std::size_t index, point_set out, point_set in) const;

    // The draws that only this ticket covers: how many the wheel loses without it.
    std::size_t uncovered_without(std::size_t index);
    // Whether every draw that only this ticket covers would be covered by `added`: with `added`
    // in the wheel the ticket could go. The wheel is left as it is.
    bool redundant_beside(std::size_t index, point_set added) const;
    // The uncovered draws a ticket would cover.
    std::size_t gain_of(point_set ticket);

  private:
    void count_subsets(point_set ticket, point_set through, int step);
    std::ptrdiff_t count_through_single(point_set rest, point_set moving, point_set other,
                                        bool losing) const;
    void list_under_lower(point_set ticket, point_set through, std::uint32_t index, bool add);
    void set_draw_cover(std::uint32_t draw, int step);
    // Marks a draw as seen in the current walk; false when it was seen already.
    bool first_visit(std::uint32_t draw) {
        if (seen_[draw] == walk_) return false;
        seen_[draw] = walk_;
        return true;
    }
    void begin_walk();

    const cover_space& space_;
    std::vector<point_set> tickets_;
    std::vector<std::uint16_t> draw_cover_;
    uncovered_list uncovered_;
    std::vector<std::vector<std::uint32_t>> through_lower_;
    std::vector<std::uint32_t> seen_;  // per draw, the walk that last visited it
    std::uint32_t walk_ = 0;
    std::size_t scan_limit_ = 0;  // up to this many uncovered draws, a gain is counted by a scan
};

}  // namespace wheelwright::search
