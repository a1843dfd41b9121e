// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <vector>

#include "tools/search/subset_orbits.h"

namespace wheelwright::search {

// A design under a prescribed group as a set cover: draws (subsets of draw_size points) are
// gathered into orbits, tickets (five points) likewise, and a ticket orbit covers a draw orbit
// when one of its tickets shares at least `match` points with a draw of it; the group then
// carries that pair onto every draw of the orbit. A cover by whole ticket orbits is a design.
class orbit_cover_model {
  public:
    orbit_cover_model(int pool, int draw_size, int match, std::span<const permutation> generators);

    int pool() const { return pool_; }
    int draw_size() const { return draw_size_; }
    int match() const { return match_; }
    const subset_orbits& draws() const { return draws_; }
    const subset_orbits& tickets() const { return tickets_; }
    std::size_t ticket_orbit_count() const { return tickets_.orbit_count(); }
    std::size_t draw_orbit_count() const { return draws_.orbit_count(); }
    // The draw orbits ticket orbit c covers, ascending; and the ticket orbits covering draw orbit
    // r.
    std::span<const std::uint32_t> covered_by(std::uint32_t c) const { return covered_by_[c]; }
    std::span<const std::uint32_t> covering(std::uint32_t r) const { return covering_[r]; }

    // Every ticket of the chosen ticket orbits.
    std::vector<point_set> tickets_of(std::span<const std::uint32_t> chosen) const;
    std::size_t ticket_total(std::span<const std::uint32_t> chosen) const;
    bool covers_every_draw_orbit(std::span<const std::uint32_t> chosen) const;

  private:
    int pool_;
    int draw_size_;
    int match_;
    subset_orbits draws_;
    subset_orbits tickets_;
    std::vector<std::vector<std::uint32_t>> covered_by_;
    std::vector<std::vector<std::uint32_t>> covering_;
};

// Minimise the tickets subject to every draw orbit covered, in the CPLEX LP format: column c is
// the binary variable x<c>, row r the constraint r<r>. Ticket orbits that cover nothing a smaller
// orbit set could not are kept: the model stays exact.
void write_cover_lp(std::ostream& out, const orbit_cover_model& model);

// The ticket orbits that make up a wheel, or nothing when the wheel is no union of whole orbits.
std::optional<std::vector<std::uint32_t>> orbits_of_wheel(const orbit_cover_model& model,
                                                          std::span<const point_set> tickets);

}  // namespace wheelwright::search
