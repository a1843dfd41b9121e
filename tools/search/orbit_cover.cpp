// SPDX-License-Identifier: MIT
#include "tools/search/orbit_cover.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace wheelwright::search {
namespace {

// Calls visit(draw) for every draw_size-subset of the pool sharing at least `match` points with
// the ticket: `inside` of its points from the ticket, the rest from outside it.
template <typename Visit>
void for_each_met_draw(int pool, int draw_size, int match, point_set ticket, Visit visit) {
    // Shifting by the full 64 bits would be undefined, so a pool of 64 gets its mask by
    // complement; a pool of 5 gives 32 - 1 = 31.
    const point_set everything = pool == 64 ? ~point_set{0} : (point_set{1} << pool) - 1;
    const point_set outside = everything & ~ticket;
    // A draw shares one fixed number of points with the ticket, so the values of `inside` never
    // repeat a draw. With draws of 3 and match 2, the turns are 2 and 3.
    for (int inside = match; inside <= std::min(ticket_size, draw_size); ++inside) {
        for_each_subset(ticket, inside, [&](point_set part) {
            for_each_subset(outside, draw_size - inside,
                            [&](point_set rest) { visit(part | rest); });
        });
    }
}

}  // namespace

orbit_cover_model::orbit_cover_model(int pool, int draw_size, int match,
                                     std::span<const permutation> generators)
    : pool_(pool),
      draw_size_(draw_size),
      match_(match),
      draws_(pool, draw_size, generators),
      tickets_(pool, 5, generators) {
    if (match < 1 || match > draw_size) throw std::invalid_argument("match must be 1..draw size");
    covered_by_.resize(tickets_.orbit_count());
    covering_.resize(draws_.orbit_count());
    for (std::uint32_t c = 0; c < tickets_.orbit_count(); ++c) {
        auto& rows = covered_by_[c];
        // One ticket stands for its whole orbit: if another ticket of the orbit meets a draw, the
        // group element carrying it to this one carries that draw to another in the same draw
        // orbit, with the same number of shared points.
        for_each_met_draw(pool, draw_size, match, tickets_.members(c).front(),
                          [&](point_set draw) { rows.push_back(draws_.orbit_of(draw)); });
        // Many met draws fall in the same orbit; sorting brings the repeats together for unique
        // and leaves the list ascending.
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        // Since c rises and rows holds no repeats, each covering_ list also comes out ascending
        // and free of duplicates.
        for (const auto r : rows)
            covering_[r].push_back(c);
    }
}

// An orbit listed twice in `chosen` yields its tickets twice, and ticket_total counts it twice as
// well.
std::vector<point_set> orbit_cover_model::tickets_of(std::span<const std::uint32_t> chosen) const {
    std::vector<point_set> tickets;
    for (const auto c : chosen)
        for (const auto t : tickets_.members(c))
            tickets.push_back(t);
    return tickets;
}

std::size_t orbit_cover_model::ticket_total(std::span<const std::uint32_t> chosen) const {
    std::size_t total = 0;
    for (const auto c : chosen)
        total += tickets_.orbit_size(c);
    return total;
}

bool orbit_cover_model::covers_every_draw_orbit(std::span<const std::uint32_t> chosen) const {
    std::vector<bool> covered(draws_.orbit_count(), false);
    for (const auto c : chosen)
        for (const auto r : covered_by_[c])
            covered[r] = true;
    return std::all_of(covered.begin(), covered.end(), [](bool b) { return b; });
}

// Each orbit's size is its objective coefficient, so the solver minimises tickets and not orbits.
// Long sums are broken before term 15, counting from 0, and every 16 terms after that.
void write_cover_lp(std::ostream& out, const orbit_cover_model& model) {
    out << "Minimize\n obj:";
    for (std::uint32_t c = 0; c < model.ticket_orbit_count(); ++c) {
        out << (c % 16 == 15 ? "\n " : " ") << (c == 0 ? "" : "+ ") << model.tickets().orbit_size(c)
            << " x" << c;
    }
    out << "\nSubject To\n";
    for (std::uint32_t r = 0; r < model.draw_orbit_count(); ++r) {
        out << " r" << r << ":";
        const auto columns = model.covering(r);
        for (std::size_t i = 0; i < columns.size(); ++i)
            out << (i % 16 == 15 ? "\n " : " ") << (i == 0 ? "" : "+ ") << "x" << columns[i];
        out << " >= 1\n";
    }
    out << "Binary\n";
    for (std::uint32_t c = 0; c < model.ticket_orbit_count(); ++c)
        out << (c % 16 == 15 ? "\n " : " ") << "x" << c;
    out << "\nEnd\n";
}

// Each ticket's orbit is collected first, so the union of those orbits contains the wheel; the
// wheel is that union exactly when no member is absent. If an orbit has 3 tickets and the wheel
// holds 2 of them, the result is nullopt. An empty wheel gives an empty list instead.
std::optional<std::vector<std::uint32_t>> orbits_of_wheel(const orbit_cover_model& model,
                                                          std::span<const point_set> tickets) {
    std::vector<point_set> held(tickets.begin(), tickets.end());
    // binary_search below relies on this order.
    std::sort(held.begin(), held.end());
    std::vector<std::uint32_t> orbits;
    orbits.reserve(held.size());
    for (const auto t : held)
        orbits.push_back(model.tickets().orbit_of(t));
    std::sort(orbits.begin(), orbits.end());
    orbits.erase(std::unique(orbits.begin(), orbits.end()), orbits.end());
    for (const auto c : orbits)
        for (const auto t : model.tickets().members(c))
            if (!std::binary_search(held.begin(), held.end(), t)) return std::nullopt;
    return orbits;
}

}  // namespace wheelwright::search
