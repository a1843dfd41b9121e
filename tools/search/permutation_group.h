// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wheelwright::search {

// A permutation of the points 0..degree-1, by the image of each point.
using permutation = std::vector<std::uint8_t>;

// The generators of a group prescribed by name, acting on `degree` points (points the group's
// construction does not use stay fixed):
//   cyclic:Q[:M[:K[:rotate]]]  x -> x + 1 mod Q on each of K copies of Q points (copy c holds
//                              c*Q .. c*Q+Q-1), with x -> M x on every copy when M > 1, and a
//                              permutation carrying each copy to the next when "rotate" is given;
//   affine:Q:K                 x -> x + b and x -> a x over the field of Q (a prime power)
//                              elements, a of multiplicative order K;
//   psl:Q                      PSL(2,Q) on the Q+1 points of the projective line (infinity last);
//   file:PATH                  one permutation of all the points a line, as 1-based images
//                              between spaces; '#' and blank lines skipped, a fault named
//                              FILE:LINE;
//   NAME^k                     the subgroup spanned by the k-th powers of NAME's generators.
// Throws std::invalid_argument for a name it cannot read or a group that needs more points.
std::vector<permutation> group_generators(int degree, std::string_view name);

// Whether p is a permutation of 0..p.size()-1.
bool is_permutation(const permutation& p);

}  // namespace wheelwright::search
