// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

namespace wheelwright::search {

// The uncovered rows of a cover (draws, or orbits of draws) as a swap-remove list that knows
// each row's place in it: a row comes or goes, or one is drawn at random, in constant time. The
// order of the list is part of a search's trajectory, so it is kept by exactly these rules.
class uncovered_list {
  public:
    // Every row 0..rows-1 uncovered, in that order.
    explicit uncovered_list(std::size_t rows) : place_(rows) {
        list_.reserve(rows);
        for (std::uint32_t r = 0; r < rows; ++r) {
            place_[r] = static_cast<std::int32_t>(r);
            list_.push_back(r);
        }
    }

    std::size_t size() const { return list_.size(); }
    bool empty() const { return list_.empty(); }
    std::uint32_t operator[](std::size_t i) const { return list_[i]; }

    // The row became covered: the last row takes its place.
    void remove(std::uint32_t row) {
        const auto at = static_cast<std::size_t>(place_[row]);
        list_[at] = list_.back();
        place_[list_[at]] = static_cast<std::int32_t>(at);
        list_.pop_back();
        place_[row] = -1;
    }

    // The row became uncovered: it goes to the end.
    void add(std::uint32_t row) {
        place_[row] = static_cast<std::int32_t>(list_.size());
        list_.push_back(row);
    }

  private:
    std::vector<std::uint32_t> list_;
    std::vector<std::int32_t> place_;  // index into list_, or -1 when covered
};

}  // namespace wheelwright::search
