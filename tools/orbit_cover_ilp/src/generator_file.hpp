// Groups with no name of their own (a subgroup of PSL(2,q) found by subgroups.py, say) come as
// files of generators: one permutation per line, the images of points 1..n, '#' comments.
#pragma once

#include <string>
#include <vector>

#include "groups.hpp"

namespace orbit_cover_ilp {

// Each generator acts on the first n points of the pool and fixes the rest.
std::vector<wheel_search::Permutation> read_generators(const std::string& path, int pool);

// Like wheel_search::group_generators, and a piece "file:PATH" of the name reads PATH.
std::vector<wheel_search::Permutation> generators_of(const std::string& name, int pool);

}  // namespace orbit_cover_ilp
