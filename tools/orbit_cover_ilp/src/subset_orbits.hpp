// The orbits of a permutation group on the five-point subsets of a pool.
#pragma once

#include <cstdint>
#include <vector>

#include "combinatorics.hpp"
#include "groups.hpp"

namespace orbit_cover_ilp {

using wheel_search::Mask;
using wheel_search::Permutation;

class SubsetOrbits {
  public:
    // Orbits follow from the generators alone: joining every subset with its image under each
    // generator merges exactly the subsets the generated group maps onto each other.
    SubsetOrbits(int pool, int size, const std::vector<Permutation>& generators);

    std::size_t count() const { return members_.size(); }
    std::uint32_t orbit_of(Mask subset) const;
    const std::vector<Mask>& members(std::size_t orbit) const { return members_[orbit]; }

  private:
    std::uint32_t root(std::uint32_t rank);
    void join(std::uint32_t a, std::uint32_t b);

    std::vector<std::uint32_t> parent_;
    std::vector<std::uint32_t> orbit_;
    std::vector<std::vector<Mask>> members_;
};

Mask image(Mask subset, const Permutation& permutation);

}  // namespace orbit_cover_ilp
