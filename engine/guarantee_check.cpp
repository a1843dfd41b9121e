// SPDX-License-Identifier: MIT
#include "engine/guarantee_check.h"

#include <bit>
#include <stdexcept>
#include <vector>

namespace wheelwright {
namespace {

// A draw shares t positions with a ticket exactly when one of its t-subsets lies inside that
// ticket. For every (t-1)-subset S of the pool the check keeps, as one 64-bit word, the positions
// p that complete S to a t-subset of some ticket. Draws are then built position by position in
// lexicographic order; the positions that would cover the draw so far are the union of the words
// of its (t-1)-subsets, so only positions outside that union are ever tried, and every covered
// branch is skipped whole. The same walk counts the uncovered sets of fewer than five positions,
// which is what the odds of a draw that meets the pool only in part need.
class coverage_walk {
  public:
    coverage_walk(int minimum_match, int pool, int set_size, std::span<const std::uint8_t> pattern)
        : t_(minimum_match), pool_(pool), size_(set_size), completions_(index_space(), 0) {
        for (std::size_t at = 0; at + 5 <= pattern.size(); at += 5) {
            record_ticket(pattern.subspan(at, 5));
        }
    }

    std::optional<draw_positions> first_uncovered() {
        if (pool_ < size_) return std::nullopt;
        if (extend(0, 0, initial_covering())) return draw_;
        return std::nullopt;
    }

    std::uint64_t count_uncovered() {
        if (pool_ < size_) return 0;
        counting_ = true;
        extend(0, 0, initial_covering());
        return count_;
    }

  private:
    std::size_t index_space() const {
        std::size_t size = 1;
        for (int i = 0; i < t_ - 1; ++i)
            size *= static_cast<std::size_t>(pool_);
        return size;
    }

    // The positions of a (t-1)-subset, 1-based and ascending, read as digits in base pool.
    template <typename Positions>
    std::size_t index_of(const Positions& chosen, std::size_t count) const {
        std::size_t index = 0;
        for (std::size_t i = 0; i < count; ++i) {
            index = index * static_cast<std::size_t>(pool_) + (chosen[i] - 1u);
        }
        return index;
    }

    static std::uint64_t bit_of(unsigned position) { return std::uint64_t{1} << (position - 1u); }

    // Positions lowest..highest, both included.
    static std::uint64_t bits_between(int lowest, int highest) {
        if (lowest > highest) return 0;
        const std::uint64_t up_to =
            highest == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << highest) - 1u;
        return up_to & ~((std::uint64_t{1} << (lowest - 1)) - 1u);
    }

    // With a guarantee of one, every single position of a ticket covers by itself.
    std::uint64_t initial_covering() const { return t_ == 1 ? completions_[0] : 0; }

    // For each t-subset of the ticket, each of its members completes the other t-1.
    void record_ticket(std::span<const std::uint8_t> ticket) {
        for (unsigned mask = 0; mask < 32; ++mask) {
            if (std::popcount(mask) != t_ - 1) continue;
            std::array<std::uint8_t, 5> rest{};
            std::size_t n = 0;
            for (unsigned bit = 0; bit < 5; ++bit) {
                if (mask & (1u << bit)) rest[n++] = ticket[bit];
            }
            auto& word = completions_[index_of(rest, n)];
            for (unsigned bit = 0; bit < 5; ++bit) {
                if (!(mask & (1u << bit))) word |= bit_of(ticket[bit]);
            }
        }
    }

    // The positions that complete a (t-1)-subset made of the newest position and t-2 earlier ones.
    std::uint64_t completions_through_newest(int depth) const {
        if (depth + 1 < t_ - 1) return 0;
        std::uint64_t covering = 0;
        for (unsigned mask = 0; mask < (1u << depth); ++mask) {
            if (std::popcount(mask) != t_ - 2) continue;
            std::array<std::uint8_t, 5> chosen{};
            std::size_t n = 0;
            for (unsigned bit = 0; bit < static_cast<unsigned>(depth); ++bit) {
                if (mask & (1u << bit)) chosen[n++] = draw_[bit];
            }
            chosen[n++] = draw_[static_cast<std::size_t>(depth)];
            covering |= completions_[index_of(chosen, n)];
        }
        return covering;
    }

    // Places position `depth` of the set above `previous`, avoiding every position in `covering`;
    // true once a whole uncovered set stands. Counting, the last position is not placed but its
    // free choices are added up, and the walk goes on to the end.
    bool extend(int depth, int previous, std::uint64_t covering) {
        const int last = size_ - 1;
        const int highest = pool_ - (last - depth);
        if (counting_ && depth == last) {
            count_ += static_cast<std::uint64_t>(
                std::popcount(bits_between(previous + 1, highest) & ~covering));
            return false;
        }
        for (int p = previous + 1; p <= highest; ++p) {
            if (covering & bit_of(static_cast<unsigned>(p))) continue;
            draw_[static_cast<std::size_t>(depth)] = static_cast<std::uint8_t>(p);
            if (depth == last) return true;
            if (extend(depth + 1, p, covering | completions_through_newest(depth))) return true;
        }
        return false;
    }

    int t_;
    int pool_;
    int size_;
    std::vector<std::uint64_t> completions_;
    draw_positions draw_{};
    bool counting_ = false;
    std::uint64_t count_ = 0;
};

}  // namespace

std::optional<draw_positions> first_uncovered_subset(int minimum_match, int draw_size, int pool,
                                                     std::span<const std::uint8_t> pattern) {
    if (draw_size < 1 || draw_size > 5)
        throw std::invalid_argument("the guarantee check handles draws of 1 to 5 positions");
    if (minimum_match <= 0) return std::nullopt;
    if (pool > 64) throw std::invalid_argument("the guarantee check handles pools of up to 64");
    if (minimum_match > draw_size) minimum_match = draw_size;
    return coverage_walk(minimum_match, pool, draw_size, pattern).first_uncovered();
}

std::optional<draw_positions> first_uncovered_draw(int minimum_match, int pool,
                                                   std::span<const std::uint8_t> pattern) {
    return first_uncovered_subset(minimum_match, 5, pool, pattern);
}

std::uint64_t count_uncovered_sets(int minimum_match, int pool, int set_size,
                                   std::span<const std::uint8_t> pattern) {
    if (minimum_match < 1 || minimum_match > set_size || set_size > 5)
        throw std::invalid_argument("uncovered sets are counted for 1 <= t <= size <= 5");
    if (pool > 64) throw std::invalid_argument("the guarantee check handles pools of up to 64");
    return coverage_walk(minimum_match, pool, set_size, pattern).count_uncovered();
}

}  // namespace wheelwright
