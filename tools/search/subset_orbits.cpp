// SPDX-License-Identifier: MIT
#include "tools/search/subset_orbits.h"

#include <bit>
#include <numeric>
#include <stdexcept>

namespace wheelwright::search {
namespace {

// Finds the orbits of the k-subsets with a disjoint-set forest over their colexicographic ranks.
// The constructor joins every subset with its image under each generator, then turns the finished
// trees into orbit numbers, sizes and a table of members grouped by orbit, which members() slices.
// root_of points the nodes it passes at their grandparents, so later lookups walk shorter paths.
std::uint32_t root_of(std::vector<std::uint32_t>& parent, std::uint32_t x) {
    while (parent[x] != x) {
        parent[x] = parent[parent[x]];
        x = parent[x];
    }
    return x;
}

point_set all_points(int pool) {
    // Shifting a 64-bit word by 64 is undefined, so the full pool is taken apart; a pool of 3
    // gives 0b111.
    return pool == 64 ? ~point_set{0} : (point_set{1} << pool) - 1;
}

}  // namespace

point_set image_of(const permutation& p, point_set s) {
    point_set image = 0;
    for (; s != 0; s &= s - 1)
        image |= point_set{1} << p[static_cast<std::size_t>(std::countr_zero(s))];
    return image;
}

subset_orbits::subset_orbits(int pool, int k, std::span<const permutation> generators) {
    if (pool < k || k < 1 || pool > 64) throw std::invalid_argument("bad subset size");
    const auto count = binomial(pool, k);
    // Ranks are kept in 32 bits, which 2^31 subsets still fit.
    if (count > (std::uint64_t{1} << 31)) throw std::invalid_argument("too many subsets to list");
    for (const auto& g : generators) {
        if (g.size() != static_cast<std::size_t>(pool) || !is_permutation(g))
            throw std::invalid_argument("a generator does not permute the pool");
    }
    std::vector<std::uint32_t> parent(count);
    std::iota(parent.begin(), parent.end(), 0u);
    std::uint32_t rank = 0;
    // for_each_subset walks the subsets in colexicographic order, so `rank` counts along.
    for_each_subset(all_points(pool), k, [&](point_set s) {
        for (const auto& g : generators) {
            const auto a = root_of(parent, rank);
            const auto b = root_of(parent, colex_rank(image_of(g, s)));
            // The smaller rank stays the root, so a root is its orbit's least member.
            if (a < b) parent[b] = a;
            if (b < a) parent[a] = b;
        }
        ++rank;
    });
    orbit_of_.assign(count, 0);
    std::vector<std::uint32_t> sizes;
    for (std::uint32_t r = 0; r < count; ++r) {
        // A root has its orbit's least rank, so its number is already set when another member is
        // reached.
        const auto root = root_of(parent, r);
        if (root == r) {
            orbit_of_[r] = static_cast<std::uint32_t>(sizes.size());
            sizes.push_back(0);
        } else {
            orbit_of_[r] = orbit_of_[root];
        }
        ++sizes[orbit_of_[r]];
    }
    // Sizes 3 and 2 give starts 0, 3, 5; the extra last entry lets orbit_size subtract for the
    // final orbit too.
    first_member_.assign(sizes.size() + 1, 0);
    for (std::size_t o = 0; o < sizes.size(); ++o)
        first_member_[o + 1] = first_member_[o] + sizes[o];
    members_.assign(count, 0);
    // The copy holds each orbit's next free slot, so the starts themselves stay untouched.
    auto fill = first_member_;
    rank = 0;
    for_each_subset(all_points(pool), k,
                    [&](point_set s) { members_[fill[orbit_of_[rank++]]++] = s; });
}

std::span<const point_set> subset_orbits::members(std::uint32_t orbit) const {
    return std::span<const point_set>(members_).subspan(first_member_[orbit], orbit_size(orbit));
}

}  // namespace wheelwright::search
