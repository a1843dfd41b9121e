/*
 * Reads permutations from text and gathers the generators of a group whose name may join several
 * pieces with '+'. File images count from 1 and are stored from 0, and a malformed generator
 * raises an exception instead of being passed on.
 */
#include "generator_file.hpp"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <sstream>
#include <stdexcept>

namespace orbit_cover_ilp {

using wheel_search::Permutation;

namespace {

Permutation parse_permutation(const std::string& line, int pool) {
    Permutation images(static_cast<std::size_t>(pool));
    // Starting from the identity leaves unlisted points fixed: "2 3 1" in a pool of 5 becomes 1 2
    // 0 3 4.
    std::iota(images.begin(), images.end(), 0);
    std::istringstream in(line);
    std::size_t point = 0;
    for (int image = 0; in >> image; ++point) {
        if (point >= images.size() || image < 1 || image > pool) {
            throw std::invalid_argument("generator does not fit the pool: " + line);
        }
        images[point] = image - 1;
    }
    Permutation sorted = images;
    std::sort(sorted.begin(), sorted.end());
    // This also catches a short line that sends a point onto an unlisted one: "2 3" in a pool of 5
    // gives 1 2 2 3 4.
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
        throw std::invalid_argument("generator is not a permutation: " + line);
    }
    return images;
}

}  // namespace

std::vector<Permutation> read_generators(const std::string& path, int pool) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::vector<Permutation> generators;
    for (std::string line; std::getline(in, line);) {
        // A blank line would otherwise parse as the identity.
        if (line.find_first_not_of(" \t") != std::string::npos && line[0] != '#') {
            generators.push_back(parse_permutation(line, pool));
        }
    }
    return generators;
}

std::vector<Permutation> generators_of(const std::string& name, int pool) {
    std::vector<Permutation> generators;
    std::istringstream in(name);
    for (std::string piece; std::getline(in, piece, '+');) {
        auto more = piece.rfind("file:", 0) == 0 ? read_generators(piece.substr(5), pool)
                                                 : wheel_search::group_generators(piece, pool);
        generators.insert(generators.end(), more.begin(), more.end());
    }
    return generators;
}

}  // namespace orbit_cover_ilp
