// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "tools/search/orbit_cover.h"
#include "tools/search/rng.h"
#include "tools/search/uncovered_list.h"

namespace wheelwright::search {

struct orbit_move_settings {
    int tabu = 4;  // a chosen orbit swapped in this few moves ago is not swapped out again
};

// The annealer's moves over whole ticket orbits of a prescribed group: take a random uncovered
// draw orbit and a random ticket orbit covering it, and let it replace the chosen orbit of the
// same size (of any size when none matches) whose loss uncovers fewest draw orbits, so the ticket
// count stays put while the cover changes.
// The cost counts uncovered draw orbits; the size is the number of tickets.
class orbit_moves {
  public:
    orbit_moves(const orbit_cover_model& model, std::span<const std::uint32_t> chosen,
                orbit_move_settings settings);

    std::size_t cost() const { return uncovered_.size(); }
    std::size_t size() const { return tickets_; }
    std::span<const std::uint32_t> chosen() const { return chosen_; }

    // The cost change of a random swap, not yet made; accept() makes it.
    std::optional<std::ptrdiff_t> propose(portable_rng& rng);
    void accept();
    // Drops the chosen orbit whose loss uncovers fewest draw orbits (ties broken at random).
    bool shrink(portable_rng& rng);
    // Greedy completion: while a draw orbit is uncovered, add, of the ticket orbits covering a
    // random one, the one covering most uncovered draw orbits per ticket.
    void complete(portable_rng& rng);

  private:
    struct swap {
        std::size_t index = 0;
        std::uint32_t out = 0;
        std::uint32_t in = 0;
    };

    void add(std::uint32_t orbit);
    void remove_at(std::size_t index);
    void set_row(std::uint32_t row, int step);
    std::size_t pick_victim(std::uint32_t incoming, portable_rng& rng) const;
    std::size_t loss_of(std::uint32_t orbit) const;

    const orbit_cover_model& model_;
    orbit_move_settings settings_;
    std::vector<std::uint32_t> chosen_;
    std::vector<std::uint64_t> changed_at_;  // per chosen slot, the move that last filled it
    std::vector<std::uint16_t> row_cover_;   // per draw orbit, the chosen orbits covering it
    uncovered_list uncovered_;
    std::vector<std::uint64_t> marked_at_;  // per draw orbit, the proposal that last marked it
    std::size_t tickets_ = 0;
    std::uint64_t clock_ = 0;
    swap last_;
};

}  // namespace wheelwright::search
