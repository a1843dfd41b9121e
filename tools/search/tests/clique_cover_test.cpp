// SPDX-License-Identifier: MIT
// Pair covers of a split pool's parts: the counters against a recount, and the annealer on a
// small split, where only tickets straddling two parts reach the size.

#include "tools/search/clique_cover.h"

#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "tools/search/anneal_core.h"
#include "tools/search/tests/random_tickets.h"
#include "tools/search/wheel_io.h"

namespace wheelwright::search {
namespace {

// Required pairs on no ticket, counted the slow way.
std::size_t uncovered_by_recount(std::span<const int> sizes, std::span<const point_set> tickets) {
    std::size_t uncovered = 0;
    int first = 0;
    for (const int n : sizes) {
        for (int b = first; b < first + n; ++b) {
            for (int a = first; a < b; ++a) {
                const point_set pair = (point_set{1} << a) | (point_set{1} << b);
                bool held = false;
                for (const auto t : tickets)
                    held = held || (t & pair) == pair;
                if (!held) ++uncovered;
            }
        }
        first += n;
    }
    return uncovered;
}

TEST(CliqueCover, CountersAndProposedChangesFollowARecount) {
    const std::vector<int> sizes{4, 6, 7};
    portable_rng rng(5);
    clique_cover cover(sizes, random_tickets(17, 6, rng));
    for (int step = 0; step < 400; ++step) {
        if (step % 40 == 39) {
            const auto index = rng.index_below(cover.size());
            const auto before = cover.cost();
            const auto lost = cover.lost_without(index);
            cover.drop_ticket(index);
            EXPECT_EQ(cover.cost(), before + lost);
            cover.add_ticket(random_ticket(17, rng));
        } else {
            const auto index = rng.index_below(cover.size());
            const auto ticket = cover.ticket(index);
            point_set out = 0, in = 0;
            while (!(out & ticket))
                out = point_set{1} << rng.below(17);
            while (!in || (in & ticket))
                in = point_set{1} << rng.below(17);
            const auto predicted = cover.swap_change(index, out, in);
            const auto before = static_cast<std::ptrdiff_t>(cover.cost());
            cover.swap_point(index, out, in);
            EXPECT_EQ(static_cast<std::ptrdiff_t>(cover.cost()) - before, predicted);
        }
        ASSERT_EQ(cover.cost(), uncovered_by_recount(sizes, cover.tickets())) << "step " << step;
    }
    for (std::size_t i = 0; i < cover.cost(); ++i)
        EXPECT_EQ(point_count(cover.uncovered_pair(i)), 2);
}

// Four parts of six: a part's pairs need three tickets of their own, twelve in all, but two
// tickets each leave one pair, and two straddling tickets take two parts' last pairs each: ten.
TEST(CliqueMoves, ReachTheStraddlingSizeAndRebuildItFromTheRecordedBudget) {
    const std::vector<int> sizes{6, 6, 6, 6};
    const auto run = [&](std::uint64_t budget) {
        clique_cover cover(sizes, {});
        portable_rng rng(3);
        complete_cliques(cover, rng);
        clique_moves moves(cover, 2, 0.05);
        std::vector<point_set> best;
        const auto progress =
            anneal(moves, {0.2, budget, 10}, rng, [&](const clique_moves& m, std::uint64_t) {
                const auto t = m.cover().tickets();
                best.assign(t.begin(), t.end());
            });
        return std::pair{progress, best};
    };
    const auto [progress, best] = run(5'000'000);
    ASSERT_EQ(progress.best_size, 10u);
    EXPECT_TRUE(proves(record_of("2/5", 24, best)));
    const auto [again, rebuilt] = run(progress.moves_at_best);
    EXPECT_EQ(rebuilt, best);
}

}  // namespace
}  // namespace wheelwright::search
