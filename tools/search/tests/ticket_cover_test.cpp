// SPDX-License-Identifier: MIT
#include "tools/search/ticket_cover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>

#include "tools/search/rng.h"
#include "tools/search/tests/random_tickets.h"
#include "tools/search/ticket_moves.h"

namespace wheelwright::search {
namespace {

// The uncovered draws counted the slow way: a draw is covered when a ticket meets it in t points.
std::vector<std::uint32_t> uncovered_by_brute_force(const cover_space& space,
                                                    std::span<const point_set> tickets) {
    std::vector<std::uint32_t> uncovered;
    // Draws are visited by rising index, so the result comes out sorted.
    for (std::uint32_t d = 0; d < space.draw_count(); ++d) {
        const bool covered = std::any_of(tickets.begin(), tickets.end(), [&](point_set t) {
            // With shape {10, 3, 2} a ticket covers a draw once it holds two of the draw's three
            // points.
            return std::popcount(t & space.draw(d)) >= space.shape().minimum_match;
        });
        if (!covered) uncovered.push_back(d);
    }
    return uncovered;
}

// Lists the cover's own uncovered draws, sorted so that comparing with the brute-force list does
// not depend on the order in which the cover keeps them.
std::vector<std::uint32_t> uncovered_of(const ticket_cover& cover) {
    std::vector<std::uint32_t> uncovered;
    for (std::size_t i = 0; i < cover.cost(); ++i)
        uncovered.push_back(cover.uncovered_draw(i));
    std::sort(uncovered.begin(), uncovered.end());
    return uncovered;
}

class TicketCover : public ::testing::TestWithParam<cover_shape> {};

TEST_P(TicketCover, CountersAndProposedChangesFollowARecount) {
    const cover_space space(GetParam());
    portable_rng rng(7);
    ticket_cover cover(space, random_tickets(space.shape().pool, 12, rng));
    for (int step = 0; step < 300; ++step) {
        // In every fifty steps a ticket is added at step 24 and one dropped at step 49, so these
        // two changes balance out. The other steps try a move, provided a draw is still uncovered.
        if (step % 50 == 49) {
            cover.drop_ticket(rng.index_below(cover.size()));
        } else if (step % 50 == 24) {
            cover.add_ticket(random_ticket(space.shape().pool, rng));
        } else if (cover.cost() > 0) {
            // A fresh move kind each time: its bookkeeping does not follow drops made here.
            ticket_moves moves(cover, {.tabu = 0, .repair_single = false});
            const auto change = moves.propose(rng);
            ASSERT_TRUE(change);
            // The cost is unsigned, so both readings are cast: a fall from 40 to 37 must give -3,
            // not a huge number. This one has to be read before accept() applies the move.
            const auto before = static_cast<std::ptrdiff_t>(cover.cost());
            moves.accept();
            ASSERT_EQ(static_cast<std::ptrdiff_t>(cover.cost()) - before, *change)
                << "the proposed change at step " << step;
        }
        // Whole lists are compared, not just their lengths, so a right count of wrong draws fails
        // too.
        ASSERT_EQ(uncovered_of(cover), uncovered_by_brute_force(space, cover.tickets()))
            << "after step " << step;
    }
}

TEST_P(TicketCover, LossOfATicketIsTheDrawsOnlyItCovers) {
    const cover_space space(GetParam());
    portable_rng rng(11);
    const auto tickets = random_tickets(space.shape().pool, 15, rng);
    const auto added = random_ticket(space.shape().pool, rng);
    ticket_cover cover(space, tickets);
    auto with_added = tickets;
    with_added.push_back(added);
    // This is the reference for redundant_beside: the draws still uncovered when all the tickets
    // and the added one are present.
    const auto uncovered_with_added = uncovered_by_brute_force(space, with_added);
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        auto without = tickets;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
        // Taking a ticket away can only uncover draws, so this unsigned difference cannot wrap.
        const auto lost = uncovered_by_brute_force(space, without).size() - cover.cost();
        EXPECT_EQ(cover.uncovered_without(i), lost) << "ticket " << i;
        // The list now holds the added ticket in place of ticket i. If it leaves the same draws
        // uncovered as the reference, ticket i gave nothing beyond the others.
        without.push_back(added);
        EXPECT_EQ(cover.redundant_beside(i, added),
                  uncovered_by_brute_force(space, without) == uncovered_with_added)
            << "ticket " << i << " beside the added one";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TicketCover,
                         ::testing::Values(cover_shape{11, 5, 4}, cover_shape{12, 5, 3},
                                           cover_shape{13, 5, 2}, cover_shape{10, 3, 2},
                                           cover_shape{12, 4, 3}),
                         [](const auto& row) {
                             // The shape {10, 3, 2} is named 2_of_3_pool_10.
                             return std::to_string(row.param.minimum_match) + "_of_" +
                                    std::to_string(row.param.draw_size) + "_pool_" +
                                    std::to_string(row.param.pool);
                         });

}  // namespace
}  // namespace wheelwright::search
