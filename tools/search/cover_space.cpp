// SPDX-License-Identifier: MIT
#include "tools/search/cover_space.h"

#include <array>
#include <bit>
#include <stdexcept>

namespace wheelwright::search {
// Lists every draw of a shape and, for each t-subset, the ranks of the draws holding it. A shape
// out of range throws before any table is built; the pool stops at 63 because the mask of all
// positions is made by shifting 1 by the pool size. The tables are filled once here and then only
// read.
cover_space::cover_space(cover_shape shape) : shape_(shape) {
    const int t = shape.minimum_match;
    if (shape.pool < ticket_size || shape.pool > 63 || shape.draw_size < t || t < 1 ||
        shape.draw_size > shape.pool || t > ticket_size) {
        throw std::invalid_argument("no such cover: pool " + std::to_string(shape.pool) +
                                    ", draw " + std::to_string(shape.draw_size) + ", match " +
                                    std::to_string(t));
    }
    for (int m = 0; m <= 64; ++m) {
        // With t at most 5 the largest value, C(64, 5) = 7624512, fits an int.
        subsets_in_[static_cast<std::size_t>(m)] = static_cast<int>(binomial(m, t));
        lower_subsets_in_[static_cast<std::size_t>(m)] = static_cast<int>(binomial(m, t - 1));
    }
    subset_count_ = binomial(shape.pool, t);
    lower_subset_count_ = binomial(shape.pool, t - 1);
    draws_per_subset_ = binomial(shape.pool - t, shape.draw_size - t);
    const auto draws = binomial(shape.pool, shape.draw_size);
    draw_masks_.reserve(draws);
    // One block of equal length per subset: "4/5" on a pool of 28 has 20475 subsets of 24 draws,
    // 491400 entries.
    draw_ranks_.resize(subset_count_ * draws_per_subset_);
    std::vector<std::uint32_t> filled(subset_count_, 0);
    everything_ = (point_set{1} << shape.pool) - 1;
    // Visiting in Gosper order lists the draws by ascending colex rank.
    for_each_subset(everything_, shape.draw_size, [&](point_set draw) {
        const auto rank = static_cast<std::uint32_t>(draw_masks_.size());
        draw_masks_.push_back(draw);
        for_each_subset(draw, t, [&](point_set subset) {
            const auto s = colex_rank(subset);
            // filled[s] is the next free slot of block s. Draws arrive by ascending rank, so each
            // block comes out sorted, the order for_each_draw_holding relies on.
            draw_ranks_[s * draws_per_subset_ + filled[s]++] = rank;
        });
    });
}

}  // namespace wheelwright::search
