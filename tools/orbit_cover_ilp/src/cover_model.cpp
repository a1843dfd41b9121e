/*
 * Builds the set cover model from the orbits, prints it as LP text and checks a choice of columns
 * against it. The model is stored by column, as the rows each ticket orbit covers, while the
 * constraints are printed by row, so write_lp first transposes it. Orbit numbers serve as both row
 * and column indices throughout.
 */
#include "cover_model.hpp"

#include <algorithm>

#include "coverage.hpp"

namespace orbit_cover_ilp {

CoverModel build_cover_model(int pool, int match, const SubsetOrbits& orbits) {
    CoverModel model;
    model.rows = orbits.count();
    const wheel_search::Coverage shape(pool, wheel_search::kTicketSize, match);
    for (std::size_t orbit = 0; orbit < orbits.count(); ++orbit) {
        std::vector<std::uint32_t> rows;
        // One ticket stands for its whole orbit: the group carries it onto the others and keeps
        // every draw within its orbit. Many covered draws share an orbit, hence the sorting and
        // removal of duplicates below.
        shape.for_each_covered(orbits.members(orbit).front(),
                               [&](Mask draw) { rows.push_back(orbits.orbit_of(draw)); });
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        model.rows_of.push_back(std::move(rows));
        model.weight.push_back(static_cast<std::uint32_t>(orbits.members(orbit).size()));
    }
    return model;
}

namespace {

// Some LP readers refuse very long lines, so terms wrap after a few per line.
constexpr std::size_t kTermsPerLine = 12;

// The transpose of rows_of: for each row, the columns that cover it, in ascending order.
std::vector<std::vector<std::uint32_t>> columns_of_rows(const CoverModel& model) {
    std::vector<std::vector<std::uint32_t>> columns(model.rows);
    for (std::uint32_t column = 0; column < model.rows_of.size(); ++column) {
        for (auto row : model.rows_of[column]) {
            columns[row].push_back(column);
        }
    }
    return columns;
}

}  // namespace

void write_lp(std::ostream& out, const CoverModel& model) {
    out << "Minimize\n obj:";
    for (std::size_t column = 0; column < model.weight.size(); ++column) {
        // Weights 5 and 10 give "5 x0 + 10 x1"; column 12 starts a new line with its plus sign.
        out << (column % kTermsPerLine == 0 ? "\n " : " ") << (column == 0 ? "" : "+ ")
            << model.weight[column] << " x" << column;
    }
    out << "\nSubject To\n";
    const auto columns = columns_of_rows(model);
    for (std::size_t row = 0; row < columns.size(); ++row) {
        out << " r" << row << ":";
        for (std::size_t i = 0; i < columns[row].size(); ++i) {
            out << (i % kTermsPerLine == 0 ? "\n  " : " ") << (i == 0 ? "" : "+ ") << "x"
                << columns[row][i];
        }
        out << " >= 1\n";
    }
    out << "Binary\n";
    for (std::size_t column = 0; column < model.weight.size(); ++column) {
        out << (column % kTermsPerLine == 0 ? "\n " : " ") << "x" << column;
    }
    out << "\nEnd\n";
}

// Each entry of `chosen` must be a valid column index, as it is used unchecked.
bool covers_every_row(const CoverModel& model, const std::vector<std::uint32_t>& chosen) {
    std::vector<bool> covered(model.rows, false);
    for (auto column : chosen) {
        for (auto row : model.rows_of[column]) {
            covered[row] = true;
        }
    }
    return std::all_of(covered.begin(), covered.end(), [](bool is) { return is; });
}

}  // namespace orbit_cover_ilp
