// The wheel as a set cover of draw orbits by ticket orbits, and its text for an LP solver.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "subset_orbits.hpp"

namespace orbit_cover_ilp {

// Draws and tickets are both five-point subsets, so one orbit list serves as rows and columns.
// Ticket orbit c covers draw orbit r when some ticket of c meets the draws of r in `match`
// points; then every draw of r is covered, since the group carries one pair onto the others.
struct CoverModel {
    std::vector<std::vector<std::uint32_t>> rows_of;  // draw orbits each ticket orbit covers
    std::vector<std::uint32_t> weight;                // tickets in each ticket orbit
    std::size_t rows = 0;
};

CoverModel build_cover_model(int pool, int match, const SubsetOrbits& orbits);

// Minimise the tickets subject to every draw orbit covered, in the CPLEX LP format; column c
// is the binary variable "x<c>" and row r the constraint "r<r>".
void write_lp(std::ostream& out, const CoverModel& model);

// Whether the chosen ticket orbits cover every draw orbit.
bool covers_every_row(const CoverModel& model, const std::vector<std::uint32_t>& chosen);

}  // namespace orbit_cover_ilp
