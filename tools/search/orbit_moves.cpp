// SPDX-License-Identifier: MIT
#include "tools/search/orbit_moves.h"

#include <limits>

namespace wheelwright::search {

// Keeps a changing selection of ticket orbits and, for each draw orbit, the number of selected
// orbits covering it; the draw orbits with count zero form the uncovered list, whose length is the
// cost. propose() prices a swap and records it without touching the selection, and accept() then
// carries out the recorded swap. shrink() removes an orbit and complete() adds orbits until
// nothing is uncovered, all keeping counts, list and ticket total in step. The model is held by
// reference and must outlive this object.
orbit_moves::orbit_moves(const orbit_cover_model& model, std::span<const std::uint32_t> chosen,
                         orbit_move_settings settings)
    : model_(model),
      settings_(settings),
      row_cover_(model.draw_orbit_count(), 0),
      uncovered_(model.draw_orbit_count()),
      marked_at_(model.draw_orbit_count(), 0) {
    for (const auto c : chosen)
        add(c);
}

// The uncovered list changes only when a count leaves or reaches zero, so rows covered more than
// once cost just a counter update.
void orbit_moves::set_row(std::uint32_t row, int step) {
    auto& count = row_cover_[row];
    if (step > 0) {
        if (count++ == 0) uncovered_.remove(row);
    } else if (--count == 0) {
        uncovered_.add(row);
    }
}

void orbit_moves::add(std::uint32_t orbit) {
    chosen_.push_back(orbit);
    changed_at_.push_back(clock_);
    tickets_ += model_.tickets().orbit_size(orbit);
    for (const auto r : model_.covered_by(orbit))
        set_row(r, +1);
}

// The last slot fills the gap, which avoids shifting but renumbers that orbit; both parallel
// vectors must move together.
void orbit_moves::remove_at(std::size_t index) {
    const auto orbit = chosen_[index];
    tickets_ -= model_.tickets().orbit_size(orbit);
    for (const auto r : model_.covered_by(orbit))
        set_row(r, -1);
    chosen_[index] = chosen_.back();
    changed_at_[index] = changed_at_.back();
    chosen_.pop_back();
    changed_at_.pop_back();
}

std::size_t orbit_moves::pick_victim(std::uint32_t incoming, portable_rng& rng) const {
    // Of the chosen orbits the incoming one could replace (of its size where there are any, and
    // not swapped in during the last few moves), the one whose loss uncovers fewest draw orbits;
    // the rows the incoming orbit covers are marked already.
    const auto wanted = model_.tickets().orbit_size(incoming);
    // With tabu 4, a slot filled at move 10 is held through move 14 and free at 15. Orbits placed
    // at clock 0 are likewise held for the first four proposals.
    const auto free = [&](std::size_t i) {
        return changed_at_[i] + static_cast<std::uint64_t>(settings_.tabu) < clock_;
    };
    bool same_size = false;
    for (std::size_t i = 0; i < chosen_.size() && !same_size; ++i)
        same_size = free(i) && model_.tickets().orbit_size(chosen_[i]) == wanted;
    // An index past the end means that no slot is free, which propose() turns into nullopt.
    std::size_t best = chosen_.size();
    std::size_t best_loss = std::numeric_limits<std::size_t>::max();
    std::size_t ties = 0;
    for (std::size_t i = 0; i < chosen_.size(); ++i) {
        if (!free(i)) continue;
        if (same_size && model_.tickets().orbit_size(chosen_[i]) != wanted) continue;
        std::size_t loss = 0;
        for (const auto r : model_.covered_by(chosen_[i]))
            if (row_cover_[r] == 1 && marked_at_[r] != clock_) ++loss;
        // On ties, the n-th equal slot replaces the pick with chance 1/n, so all tied slots are
        // equally likely.
        if (loss < best_loss) {
            best_loss = loss;
            best = i;
            ties = 1;
        } else if (loss == best_loss && rng.index_below(++ties) == 0) {
            best = i;
        }
    }
    return best;
}

std::optional<std::ptrdiff_t> orbit_moves::propose(portable_rng& rng) {
    // A new clock value makes all earlier marks stale without clearing them; it advances even when
    // no swap results.
    ++clock_;
    if (uncovered_.empty() || chosen_.empty()) return std::nullopt;
    const auto row = uncovered_[rng.index_below(uncovered_.size())];
    const auto candidates = model_.covering(row);
    if (candidates.empty()) return std::nullopt;
    // No chosen orbit covers an uncovered row, so the incoming orbit cannot already be in the
    // selection.
    const auto incoming = candidates[rng.index_below(candidates.size())];
    const auto victim = pick_victim(incoming, rng);
    if (victim == chosen_.size()) return std::nullopt;
    last_ = {victim, chosen_[victim], incoming};
    // Rows the incoming orbit covers are marked; the outgoing one uncovers the rest it alone
    // covers.
    std::ptrdiff_t change = 0;
    // If the incoming orbit covers 3 uncovered rows and the outgoing one alone covers 2 rows the
    // incoming one misses, the change is -3 + 2 = -1.
    for (const auto r : model_.covered_by(incoming)) {
        marked_at_[r] = clock_;
        if (row_cover_[r] == 0) --change;
    }
    for (const auto r : model_.covered_by(last_.out))
        if (row_cover_[r] == 1 && marked_at_[r] != clock_) ++change;
    return change;
}

// Must follow a propose() that returned a value, with no shrink() in between, since that can move
// slots. Adding before removing keeps rows common to both orbits from briefly entering the
// uncovered list.
void orbit_moves::accept() {
    for (const auto r : model_.covered_by(last_.in))
        set_row(r, +1);
    for (const auto r : model_.covered_by(last_.out))
        set_row(r, -1);
    tickets_ += model_.tickets().orbit_size(last_.in);
    tickets_ -= model_.tickets().orbit_size(last_.out);
    chosen_[last_.index] = last_.in;
    changed_at_[last_.index] = clock_;
}

std::size_t orbit_moves::loss_of(std::uint32_t orbit) const {
    std::size_t loss = 0;
    for (const auto r : model_.covered_by(orbit))
        if (row_cover_[r] == 1) ++loss;
    return loss;
}

// Ignores the tabu and refuses to remove the last orbit.
bool orbit_moves::shrink(portable_rng& rng) {
    if (chosen_.size() <= 1) return false;
    std::size_t best = std::numeric_limits<std::size_t>::max();
    std::size_t ties = 0;
    std::size_t pick = 0;
    for (std::size_t i = 0; i < chosen_.size(); ++i) {
        const auto loss = loss_of(chosen_[i]);
        if (loss < best) {
            best = loss;
            ties = 1;
            pick = i;
        } else if (loss == best && rng.index_below(++ties) == 0) {
            pick = i;
        }
    }
    remove_at(pick);
    return true;
}

void orbit_moves::complete(portable_rng& rng) {
    // Each added orbit covers at least the row drawn here, so the list shrinks on every turn.
    while (!uncovered_.empty()) {
        const auto row = uncovered_[rng.index_below(uncovered_.size())];
        const auto candidates = model_.covering(row);
        std::uint32_t best = candidates.front();
        double best_gain = -1;
        for (const auto c : candidates) {
            std::size_t gain = 0;
            for (const auto r : model_.covered_by(c))
                if (row_cover_[r] == 0) ++gain;
            const double per_ticket =
                static_cast<double>(gain) / static_cast<double>(model_.tickets().orbit_size(c));
            // An orbit of 5 tickets gaining 20 rows (4 each) beats one of 10 gaining 30 (3 each);
            // on a tie the earlier candidate stays.
            if (per_ticket > best_gain) {
                best_gain = per_ticket;
                best = c;
            }
        }
        add(best);
    }
}

}  // namespace wheelwright::search
