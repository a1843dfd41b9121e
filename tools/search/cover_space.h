// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace wheelwright::search {

// A set of positions of the pool as bits: position p (1-based) is bit p - 1.
using point_set = std::uint64_t;

// What a wheel must do: tickets of five positions out of `pool`, such that every draw of
// `draw_size` positions shares at least `minimum_match` of them with some ticket. The catalogue's
// keys draw five; the parts of a split pool may serve smaller draws.
struct cover_shape {
    int pool = 0;
    int draw_size = 5;
    int minimum_match = 0;
};

inline constexpr int ticket_size = 5;

namespace detail {
using binomial_rows = std::array<std::array<std::uint64_t, 65>, 65>;

constexpr binomial_rows make_binomials() {
    binomial_rows table{};
    for (std::size_t n = 0; n <= 64; ++n) {
        table[n][0] = 1;
        for (std::size_t k = 1; k <= n; ++k)
            table[n][k] = table[n - 1][k - 1] + (k < n ? table[n - 1][k] : 0);
    }
    return table;
}

// Built by the compiler: ranking runs in the innermost loops and needs no start-up guard.
inline constexpr binomial_rows binomials = make_binomials();
}  // namespace detail

// The number of k-subsets of n things, for n up to 64.
constexpr std::uint64_t binomial(int n, int k) {
    if (n < 0 || k < 0 || k > n || n > 64) return 0;
    return detail::binomials[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
}

// The colexicographic rank of a set among the sets of its size.
inline std::uint32_t colex_rank(point_set set) {
    std::uint64_t rank = 0;
    std::size_t i = 1;
    for (point_set rest = set; rest; rest &= rest - 1, ++i)
        rank += detail::binomials[static_cast<std::size_t>(std::countr_zero(rest))][i];
    return static_cast<std::uint32_t>(rank);
}

// Calls visit(subset) for every subset of `set` with `size` members.
template <typename Visit>
void for_each_subset(point_set set, int size, Visit&& visit) {
    std::uint64_t members[64];
    int n = 0;
    for (point_set rest = set; rest; rest &= rest - 1)
        members[n++] = rest & (0 - rest);
    if (size > n) return;
    if (size == 0) {
        visit(point_set{0});
        return;
    }
    // Gosper's hack walks the size-member choices of n members in order.
    for (std::uint64_t choice = (std::uint64_t{1} << size) - 1; choice < (std::uint64_t{1} << n);) {
        point_set subset = 0;
        for (std::uint64_t c = choice; c; c &= c - 1)
            subset |= members[std::countr_zero(c)];
        visit(subset);
        // The division of the textbook form by `low`, a power of two, is a shift.
        const std::uint64_t ripple = choice + (choice & (0 - choice));
        choice = ((ripple ^ choice) >> (2 + std::countr_zero(choice))) | ripple;
    }
}

// The number of positions in a set. Without a target that has POPCNT, std::popcount becomes a
// library call; the search's own builds may name one (the native preset), the default build
// keeps these few instructions, which run on any x86-64 and rank with the library call.
constexpr int point_count(point_set set) {
#if defined(__POPCNT__)
    return std::popcount(set);
#else
    set = set - ((set >> 1) & 0x5555555555555555ULL);
    set = (set & 0x3333333333333333ULL) + ((set >> 2) & 0x3333333333333333ULL);
    set = (set + (set >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
    return static_cast<int>((set * 0x0101010101010101ULL) >> 56);
#endif
}

// The draws of a shape and its t-subsets (t = minimum_match), ranked, with the ranks of the draws
// that hold each t-subset listed once, so that a counter change at a t-subset reaches its draws
// directly. Only ranks are stored: the j-th draw holding a subset is the subset joined with the
// j-th choice of the other positions in Gosper (colex) order, which is also ascending draw rank,
// so the walk rebuilds each draw's positions as it goes. Four bytes an entry instead of sixteen
// keeps the table of a "4/5" pool of 28 at 2 MB, near the cache, rather than 8 MB.
class cover_space {
  public:
    explicit cover_space(cover_shape shape);

    const cover_shape& shape() const { return shape_; }
    std::size_t draw_count() const { return draw_masks_.size(); }
    std::size_t subset_count() const { return subset_count_; }
    std::size_t lower_subset_count() const { return lower_subset_count_; }
    point_set draw(std::uint32_t rank) const { return draw_masks_[rank]; }
    std::span<const point_set> draws() const { return draw_masks_; }
    // How many draws for_each_draw_holding visits for one subset.
    std::size_t draws_per_subset() const { return draws_per_subset_; }

    point_set everything() const { return everything_; }
    // Whether a draw holds one position beyond a t-subset ("4/5", and every part of draw size
    // t + 1): the draws holding a subset are then the subset with each other position added.
    bool single_extra() const { return shape_.draw_size - shape_.minimum_match == 1; }
    // The ranks of the draws holding the t-subset, by ascending rank.
    std::span<const std::uint32_t> ranks_holding(point_set subset) const {
        return {draw_ranks_.data() + std::size_t{colex_rank(subset)} * draws_per_subset_,
                draws_per_subset_};
    }

    // Calls visit(rank, draw) for every draw holding the t-subset, by ascending rank; a visit
    // returning false ends the walk.
    template <typename Visit>
    void for_each_draw_holding(point_set subset, Visit&& visit) const {
        const std::uint32_t* rank = ranks_holding(subset).data();
        const point_set others = everything_ & ~subset;
        if (single_extra()) {
            // The common case ("4/5", and every part of draw size t + 1) walks single positions.
            for (point_set rest = others; rest; rest &= rest - 1) {
                if (!visit(*rank++, subset | (rest & (0 - rest)))) return;
            }
            return;
        }
        bool going = true;
        for_each_subset(others, shape_.draw_size - shape_.minimum_match, [&](point_set extra) {
            if (going) going = visit(*rank++, subset | extra);
        });
    }
    // How many t-subsets a set of m positions holds: its weight in a draw's cover count.
    int subsets_in(int m) const { return subsets_in_[static_cast<std::size_t>(m)]; }
    // How many (t-1)-subsets a set of m positions holds.
    int lower_subsets_in(int m) const { return lower_subsets_in_[static_cast<std::size_t>(m)]; }

  private:
    cover_shape shape_;
    point_set everything_ = 0;
    std::size_t subset_count_ = 0;
    std::size_t lower_subset_count_ = 0;
    std::size_t draws_per_subset_ = 0;
    std::vector<point_set> draw_masks_;
    std::array<int, 65> subsets_in_{};
    std::array<int, 65> lower_subsets_in_{};
    std::vector<std::uint32_t> draw_ranks_;
};

}  // namespace wheelwright::search
