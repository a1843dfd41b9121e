// SPDX-License-Identifier: MIT
// Cyclic cooling on the annealer, and the start a point deleted gives it.

#include "tools/search/cyclic_cooling.h"

#include <gtest/gtest.h>

#include <bit>

#include "tools/search/completion.h"
#include "tools/search/ticket_moves.h"
#include "tools/search/wheel_io.h"

namespace wheelwright::search {
namespace {

TEST(CyclicCooling, FallsFromHotToColdAndStartsAgain) {
    const cooling_cycle plan{0.35, 0.1, 1000, 6, 0};
    EXPECT_DOUBLE_EQ(cycle_temperature(plan, 0), 0.35);
    EXPECT_DOUBLE_EQ(cycle_temperature(plan, 5), 0.1);
    EXPECT_GT(cycle_temperature(plan, 2), cycle_temperature(plan, 3));
}

struct cooled_run {
    anneal_progress progress;
    std::vector<point_set> best;
};

// C(11,5,3) from nothing, with cycles short enough that the descent crosses many legs.
cooled_run cool_eleven(std::uint64_t budget) {
    const cover_space space({11, 3, 3});
    ticket_cover cover(space, {});
    portable_rng rng(2);
    complete_cover(cover, rng, 16);
    ticket_moves moves(cover, {});
    cooled_run run;
    run.progress = anneal_cycles(
        moves, {0.35, 0.1, 2000, 10, budget}, rng,
        [&](const ticket_moves& m, std::uint64_t) {
            const auto t = m.cover().tickets();
            run.best.assign(t.begin(), t.end());
        },
        [] { return false; });
    return run;
}

// The record keeps the moves at which the best wheel came: a shorter last leg must give it
// again, whatever leg it came in.
TEST(CyclicCooling, ReachesTheDesignAndRebuildsItFromTheRecordedBudget) {
    const auto first = cool_eleven(1'000'000);
    ASSERT_LE(first.progress.best_size, 20u);
    EXPECT_GT(first.progress.moves_at_best, 200u) << "found in the first leg: no leg crossed";
    EXPECT_TRUE(proves(record_of("3/3", 11, first.best)));
    const auto again = cool_eleven(first.progress.moves_at_best);
    EXPECT_EQ(again.progress.best_size, first.progress.best_size);
    EXPECT_EQ(again.best, first.best);
}

// A fixed-count start: the completion cut well below its size is no cover, and the cooling
// brings it back to one at that size or less.
TEST(FixedCountStart, CoolsAWheelCutBelowItsCompletionBackToACover) {
    const cover_space space({11, 3, 3});
    ticket_cover cover(space, {});
    portable_rng rng(5);
    complete_cover(cover, rng, 16);
    ticket_moves moves(cover, {});
    constexpr std::size_t size = 20;
    ASSERT_GT(moves.size(), size + 2) << "the completion is already near the size sought";
    cut_to_size(moves, size, rng);
    ASSERT_EQ(moves.size(), size);
    ASSERT_GT(moves.cost(), 0u);
    std::vector<point_set> best;
    const auto progress = anneal_cycles(
        moves, {0.35, 0.1, 20000, 10, 2'000'000}, rng,
        [&](const ticket_moves& m, std::uint64_t) {
            best.assign(m.cover().tickets().begin(), m.cover().tickets().end());
        },
        [] { return false; });
    EXPECT_LE(progress.best_size, size);
    EXPECT_TRUE(proves(record_of("3/3", 11, best)));
}

// A point deleted by replacement keeps every ticket, each of five points inside the smaller
// pool; redundant tickets then go while every draw stays covered.
TEST(ReplacedPoint, KeepsEveryTicketInsideTheSmallerPool) {
    portable_rng rng(4);
    const cover_space twelve({12, 3, 3});
    ticket_cover full(twelve, {});
    complete_cover(full, rng, 16);
    const std::vector<point_set> tickets(full.tickets().begin(), full.tickets().end());
    const auto replaced = replace_point(tickets, 12, 10, rng);
    ASSERT_EQ(replaced.size(), tickets.size());
    for (const auto t : replaced) {
        EXPECT_EQ(std::popcount(t), ticket_size);
        EXPECT_EQ(t >> 10, 0u);
    }
    const cover_space ten({10, 3, 3});
    ticket_cover cover(ten, replaced);
    const auto uncovered = cover.cost();
    drop_redundant(cover);
    EXPECT_EQ(cover.cost(), uncovered);
    EXPECT_LT(cover.size(), replaced.size());
    for (std::size_t i = 0; i < cover.size(); ++i)
        EXPECT_GT(cover.uncovered_without(i), 0u);
}

}  // namespace
}  // namespace wheelwright::search
