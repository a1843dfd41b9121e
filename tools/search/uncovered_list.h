// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace wheelwright::search {

// The uncovered rows of a cover (draws, or orbits of draws) as a swap-remove list that knows
// each row's place in it: a row comes or goes, or one is drawn at random, in constant time. The
// order of the list is part of a search's trajectory, so it is kept by exactly these rules.
class uncovered_list {
  public:
    // Every row 0..rows-1 uncovered, in that order. Rows may carry a key each (a draw's
    // positions, say), kept beside them so that a scan of the list reads no other memory.
    explicit uncovered_list(std::size_t rows, std::span<const std::uint64_t> keys = {})
        : keys_of_rows_(keys), place_(rows) {
        list_.reserve(rows);
        for (std::uint32_t r = 0; r < rows; ++r) {
            place_[r] = static_cast<std::int32_t>(r);
            list_.push_back(r);
        }
        keys_.assign(keys.begin(), keys.end());
    }

    std::size_t size() const { return list_.size(); }
    bool empty() const { return list_.empty(); }
    std::uint32_t operator[](std::size_t i) const { return list_[i]; }
    // The keys of the uncovered rows, in the list's order (empty when rows carry none).
    std::span<const std::uint64_t> keys() const { return keys_; }

    // The row became covered: the last row takes its place.
    void remove(std::uint32_t row) {
        const auto at = static_cast<std::size_t>(place_[row]);
        list_[at] = list_.back();
        place_[list_[at]] = static_cast<std::int32_t>(at);
        list_.pop_back();
        if (!keys_.empty()) {
            keys_[at] = keys_.back();
            keys_.pop_back();
        }
        place_[row] = -1;
    }

    // The row became uncovered: it goes to the end.
    void add(std::uint32_t row) {
        place_[row] = static_cast<std::int32_t>(list_.size());
        list_.push_back(row);
        if (!keys_of_rows_.empty()) keys_.push_back(keys_of_rows_[row]);
    }

  private:
    std::span<const std::uint64_t> keys_of_rows_;
    std::vector<std::uint32_t> list_;
    std::vector<std::uint64_t> keys_;
    std::vector<std::int32_t> place_;  // index into list_, or -1 when covered
};

}  // namespace wheelwright::search
