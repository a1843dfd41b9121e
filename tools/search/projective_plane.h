// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "tools/search/cover_space.h"

namespace wheelwright::search {

// The lines of the projective plane PG(2,q) over the field of q elements: q^2 + q + 1 points
// (the one-dimensional subspaces of GF(q)^3), each line the points orthogonal to one of them.
// Two points lie on exactly one line, so with q = 4 its 21 lines of five points are a design
// that meets every pair of its 21 points: 21 tickets, as few as a pair cover there can have.
std::vector<point_set> projective_plane_lines(int q);

}  // namespace wheelwright::search
