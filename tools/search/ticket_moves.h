// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/search/rng.h"
#include "tools/search/ticket_cover.h"

namespace wheelwright::search {

// How a move picks its swap for the uncovered draw it took: one at random (the classic move), or
// the one that uncovers fewest other draws.
enum class ticket_choice { random, best };

struct ticket_move_settings {
    int tabu = 20;              // a ticket changed this few moves ago is not moved again
    bool repair_single = true;  // with one draw left, look for a ticket that became redundant
    ticket_choice choice = ticket_choice::random;
};

// Nurmela and Östergård's move on single tickets: take a random uncovered draw and a random
// ticket that meets it in t-1 points, and swap one of that ticket's other points for a point of
// the draw it lacks, so that the draw becomes covered.
class ticket_moves {
  public:
    ticket_moves(ticket_cover& cover, ticket_move_settings settings);

    std::size_t cost() const { return cover_.cost(); }
    std::size_t size() const { return cover_.size(); }
    const ticket_cover& cover() const { return cover_; }

    std::optional<std::ptrdiff_t> propose(portable_rng& rng);
    void accept();
    // Drops the ticket whose loss uncovers fewest draws (ties broken at random).
    bool shrink(portable_rng& rng);

  private:
    struct swap {
        std::size_t index = 0;
        point_set out = 0;
        point_set in = 0;
    };

    std::size_t pick_ticket(point_set draw, portable_rng& rng);
    std::optional<std::ptrdiff_t> propose_best(point_set draw, portable_rng& rng);
    bool recently_changed(std::size_t index) const {
        return changed_at_[index] + static_cast<std::uint64_t>(settings_.tabu) >= clock_;
    }
    void drop(std::size_t index);
    bool replace_for_single_draw();
    bool drop_redundant_near(point_set added);

    ticket_cover& cover_;
    ticket_move_settings settings_;
    std::vector<std::uint64_t> changed_at_;  // per ticket, the move that last changed it
    std::uint64_t clock_ = 0;
    swap proposed_;
    std::vector<std::uint32_t> candidates_;
};

// A fixed-count start: drops the least useful tickets until at most `size` remain. Descending one
// ticket per cover from a greedy completion settles near the completion; a wheel cut to about
// the size sought first lets the annealer reorganise a wheel of that size.
void cut_to_size(ticket_moves& moves, std::size_t size, portable_rng& rng);

}  // namespace wheelwright::search
