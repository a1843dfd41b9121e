// SPDX-License-Identifier: MIT
#include "tools/search/projective_plane.h"

#include <array>
#include <stdexcept>

#include "tools/search/finite_field.h"

namespace wheelwright::search {
namespace {

using vector3 = std::array<int, 3>;

// One representative per point: the first non-zero coordinate is 1.
std::vector<vector3> plane_points(int q) {
    std::vector<vector3> points;
    // For q = 4 the three groups give 16 + 4 + 1 = 21 points.
    for (int a = 0; a < q; ++a)
        for (int b = 0; b < q; ++b)
            points.push_back({1, a, b});
    for (int b = 0; b < q; ++b)
        points.push_back({0, 1, b});
    points.push_back({0, 0, 1});
    return points;
}

}  // namespace

std::vector<point_set> projective_plane_lines(int q) {
    const finite_field field(q);
    const auto points = plane_points(q);
    // Each point takes one bit of a line, so the limit must hold before the shifts below: q = 7
    // gives 57 points, q = 8 already 73.
    if (points.size() > 64) throw std::invalid_argument("the plane has too many points");
    std::vector<point_set> lines;
    // The points serve as normals too. Scaling a normal leaves the zero products unchanged, so one
    // representative each gives every line once.
    for (const auto& normal : points) {
        point_set line = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            int dot = 0;
            for (std::size_t c = 0; c < 3; ++c)
                dot = field.add(dot, field.multiply(normal[c], points[i][c]));
            // Bit i means points[i], so the order in plane_points fixes the numbering.
            if (dot == 0) line |= point_set{1} << i;
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace wheelwright::search
