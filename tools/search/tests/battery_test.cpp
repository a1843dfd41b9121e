// SPDX-License-Identifier: MIT
// Every move kind on small keys: it must reach a proven wheel of at most the given size within its
// budget, and the same seed and budget must give the same wheel, also when the budget is the one
// a record keeps (the moves made when the wheel was found).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/guarantee_check.h"
#include "tools/search/orbit_search.h"
#include "tools/search/ticket_search.h"
#include "tools/search/wheel_io.h"

namespace wheelwright::search {
namespace {

struct found {
    std::vector<point_set> tickets;
    std::uint64_t moves_at_best = 0;
};

// One search of a move kind from nothing, for `shape`, with a seed and a budget of moves.
using search_run = found (*)(const cover_shape& shape, std::uint64_t seed, std::uint64_t moves);

struct battery_case {
    const char* name;
    search_run search;
    cover_shape shape;
    std::size_t at_most;
    std::uint64_t moves;
};

found by_tickets(const cover_shape& shape, std::uint64_t seed, std::uint64_t moves,
                 ticket_choice choice) {
    found best;
    const ticket_search_settings settings{{.choice = choice}, {0.3, moves, 0}, 64};
    search_tickets(shape, {}, settings, seed,
                   [&](std::span<const point_set> tickets, std::uint64_t made) {
                       best.tickets.assign(tickets.begin(), tickets.end());
                       best.moves_at_best = made;
                   });
    return best;
}

found by_random_ticket_swaps(const cover_shape& shape, std::uint64_t seed, std::uint64_t moves) {
    return by_tickets(shape, seed, moves, ticket_choice::random);
}

found by_best_ticket_swaps(const cover_shape& shape, std::uint64_t seed, std::uint64_t moves) {
    return by_tickets(shape, seed, moves, ticket_choice::best);
}

// Annealing over whole orbits of a group, from a greedy cover by orbits.
found by_orbits(const char* group, const cover_shape& shape, std::uint64_t seed,
                std::uint64_t moves, std::optional<cooling_cycle> cooling = std::nullopt) {
    const auto generators = group_generators(shape.pool, group);
    const orbit_cover_model model(shape.pool, shape.draw_size, shape.minimum_match, generators);
    if (cooling) cooling->moves = moves;
    found best;
    search_orbits(model, {}, {{}, {0.3, moves, 0}, cooling}, seed,
                  [&](std::span<const std::uint32_t> chosen, std::uint64_t made) {
                      best.tickets = model.tickets_of(chosen);
                      best.moves_at_best = made;
                  });
    return best;
}

found by_orbits_of_z15(const cover_shape& shape, std::uint64_t seed, std::uint64_t moves) {
    return by_orbits("cyclic:15", shape, seed, moves);
}

// Cooled in short cycles, so that the budgets of the battery cross several legs.
found by_cooled_orbits_of_z15(const cover_shape& shape, std::uint64_t seed, std::uint64_t moves) {
    return by_orbits("cyclic:15", shape, seed, moves, cooling_cycle{1.0, 0.05, 2000, 10, 0});
}

found by_orbits_of_z7_twice(const cover_shape& shape, std::uint64_t seed, std::uint64_t moves) {
    return by_orbits("cyclic:7:1:2", shape, seed, moves);
}

bool proven(const cover_shape& shape, const std::vector<point_set>& tickets) {
    const auto wheel = record_of("", shape.pool, tickets);
    return !first_uncovered_subset(shape.minimum_match, shape.draw_size, shape.pool,
                                   wheel.positions);
}

class Battery : public ::testing::TestWithParam<battery_case> {};

TEST_P(Battery, ReachesAProvenWheelWithinTheBudget) {
    const auto& c = GetParam();
    const auto best = c.search(c.shape, 1, c.moves);
    EXPECT_TRUE(proven(c.shape, best.tickets));
    EXPECT_LE(best.tickets.size(), c.at_most);
}

TEST_P(Battery, SameSeedAndBudgetGiveTheSameWheel) {
    const auto& c = GetParam();
    const auto first = c.search(c.shape, 5, c.moves);
    EXPECT_EQ(c.search(c.shape, 5, c.moves).tickets, first.tickets);
    EXPECT_EQ(c.search(c.shape, 5, first.moves_at_best).tickets, first.tickets)
        << "the recorded budget " << first.moves_at_best << " must rebuild the wheel";
}

INSTANTIATE_TEST_SUITE_P(
    MoveKinds, Battery,
    ::testing::Values(
        battery_case{"random_swaps_4_of_5_pool_10", by_random_ticket_swaps, {10, 5, 4}, 14, 60000},
        battery_case{"random_swaps_3_of_5_pool_11", by_random_ticket_swaps, {11, 5, 3}, 5, 20000},
        battery_case{"random_swaps_2_of_5_pool_11", by_random_ticket_swaps, {11, 5, 2}, 2, 5000},
        battery_case{"random_swaps_2_of_3_pool_9", by_random_ticket_swaps, {9, 3, 2}, 2, 20000},
        battery_case{"best_swaps_4_of_5_pool_10", by_best_ticket_swaps, {10, 5, 4}, 14, 5000},
        battery_case{"best_swaps_3_of_5_pool_12", by_best_ticket_swaps, {12, 5, 3}, 6, 5000},
        battery_case{"orbits_of_z15_3_of_3_pool_15", by_orbits_of_z15, {15, 3, 3}, 60, 30000},
        battery_case{
            "cooled_orbits_of_z15_3_of_3_pool_15", by_cooled_orbits_of_z15, {15, 3, 3}, 60, 30000},
        battery_case{
            "orbits_of_z7_twice_3_of_3_pool_14", by_orbits_of_z7_twice, {14, 3, 3}, 49, 30000}),
    [](const auto& run) { return std::string(run.param.name); });

}  // namespace
}  // namespace wheelwright::search
