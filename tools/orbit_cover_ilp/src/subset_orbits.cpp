/*
 * Groups subsets of one size into orbits with a union-find over their colex ranks. The constructor
 * joins each subset with its image under each generator, then numbers the roots and lists the
 * members, after which orbit_of is a plain table lookup.
 */
#include "subset_orbits.hpp"

#include <algorithm>
#include <numeric>

namespace orbit_cover_ilp {

using wheel_search::colex_rank;

Mask image(Mask subset, const Permutation& permutation) {
    Mask moved = 0;
    // Each round clears the lowest set bit, so the count of trailing zeros is never asked of 0.
    for (; subset != 0; subset &= subset - 1) {
        moved |= Mask{1} << permutation[static_cast<std::size_t>(__builtin_ctzll(subset))];
    }
    return moved;
}

SubsetOrbits::SubsetOrbits(int pool, int size, const std::vector<Permutation>& generators)
    : parent_(wheel_search::binomial(pool, size)) {
    std::iota(parent_.begin(), parent_.end(), 0U);
    wheel_search::for_each_subset(wheel_search::pool_mask(pool), size, [&](Mask subset) {
        for (const auto& generator : generators) {
            join(colex_rank(subset), colex_rank(image(subset, generator)));
        }
    });
    orbit_.assign(parent_.size(), 0);
    // join keeps the smaller rank as root, so orbits are numbered by their lowest member, and the
    // second pass lists members in ascending rank.
    for (std::uint32_t rank = 0; rank < parent_.size(); ++rank) {
        if (root(rank) == rank) {
            orbit_[rank] = static_cast<std::uint32_t>(members_.size());
            members_.emplace_back();
        }
    }
    for (std::uint32_t rank = 0; rank < parent_.size(); ++rank) {
        orbit_[rank] = orbit_[root(rank)];
        members_[orbit_[rank]].push_back(wheel_search::colex_unrank(rank, size));
    }
}

std::uint32_t SubsetOrbits::orbit_of(Mask subset) const {
    return orbit_[colex_rank(subset)];
}

std::uint32_t SubsetOrbits::root(std::uint32_t rank) {
    while (parent_[rank] != rank) {
        // Halves the path on the way up, keeping later lookups short.
        parent_[rank] = parent_[parent_[rank]];
        rank = parent_[rank];
    }
    return rank;
}

void SubsetOrbits::join(std::uint32_t a, std::uint32_t b) {
    a = root(a);
    b = root(b);
    if (a != b) {
        parent_[std::max(a, b)] = std::min(a, b);
    }
}

}  // namespace orbit_cover_ilp
