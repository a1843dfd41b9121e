// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tools/search/cover_space.h"
#include "tools/search/permutation_group.h"

namespace wheelwright::search {

// The image of a set of positions under a permutation of the points 0..pool-1 (point p is
// position p + 1, bit p).
point_set image_of(const permutation& p, point_set s);

// The orbits of the k-subsets of a pool under the group the generators span, found by joining
// each subset with its images: no listing of the group's elements is needed. Orbits are numbered
// by their least member in colexicographic order.
class subset_orbits {
  public:
    subset_orbits(int pool, int k, std::span<const permutation> generators);

    std::size_t orbit_count() const { return first_member_.size() - 1; }
    std::uint32_t orbit_of(point_set s) const { return orbit_of_[colex_rank(s)]; }
    std::span<const point_set> members(std::uint32_t orbit) const;
    std::size_t orbit_size(std::uint32_t orbit) const {
        return first_member_[orbit + 1] - first_member_[orbit];
    }

  private:
    std::vector<std::uint32_t> orbit_of_;      // by colex rank
    std::vector<std::uint32_t> first_member_;  // orbit o holds members_[first_member_[o] ..)
    std::vector<point_set> members_;
};

}  // namespace wheelwright::search
