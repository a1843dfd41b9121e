// SPDX-License-Identifier: MIT
#include "engine/guarantee_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/catalogue.h"

namespace wheelwright {
namespace {

using pattern = std::vector<std::uint8_t>;

// The plain definition, draw by draw and ticket by ticket, for small pools.
std::optional<draw_positions> naive_first_uncovered(int t, int pool, const pattern& wheel) {
    // The nested loops keep the five positions ascending and visit draws in lexicographic order,
    // so the first draw returned is also the smallest one, which is what the engine's answer is
    // compared with.
    draw_positions d{};
    for (d[0] = 1; d[0] <= pool; ++d[0])
        for (d[1] = std::uint8_t(d[0] + 1); d[1] <= pool; ++d[1])
            for (d[2] = std::uint8_t(d[1] + 1); d[2] <= pool; ++d[2])
                for (d[3] = std::uint8_t(d[2] + 1); d[3] <= pool; ++d[3])
                    for (d[4] = std::uint8_t(d[3] + 1); d[4] <= pool; ++d[4]) {
                        bool covered = false;
                        for (std::size_t at = 0; at < wheel.size() && !covered; at += 5) {
                            int shared = 0;
                            // The positions within a draw differ, so each ticket position adds 0
                            // or 1 and shared is the size of the overlap.
                            for (std::size_t i = 0; i < 5; ++i)
                                shared += int(std::count(d.begin(), d.end(), wheel[at + i]));
                            covered = shared >= t;
                        }
                        if (!covered) return d;
                    }
    // Reached when every draw is covered, and also when the pool has fewer than five positions and
    // so no draw at all.
    return std::nullopt;
}

// Builds each ticket from the first five entries of a shuffled pool, so its positions are
// distinct; whole tickets may still repeat. The pool must hold at least five positions.
pattern random_wheel(std::mt19937& rng, int pool, int tickets) {
    std::vector<std::uint8_t> all(static_cast<std::size_t>(pool));
    for (int i = 0; i < pool; ++i)
        all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
    pattern wheel;
    for (int k = 0; k < tickets; ++k) {
        std::shuffle(all.begin(), all.end(), rng);
        std::vector<std::uint8_t> ticket(all.begin(), all.begin() + 5);
        std::sort(ticket.begin(), ticket.end());
        wheel.insert(wheel.end(), ticket.begin(), ticket.end());
    }
    return wheel;
}

TEST(GuaranteeCheck, AgreesWithThePlainDefinitionOnRandomWheels) {
    // The fixed seed makes a failing trial repeatable.
    std::mt19937 rng(20261223);
    for (int trial = 0; trial < 300; ++trial) {
        // t runs over 2 to 4, the pool over 7 to 13 and the tickets over 1 to 9. For t = 4 the
        // tickets go up to 40, since one ticket then covers few draws: 1 + 5 * 8 = 41 of the 1287
        // in a pool of 13.
        const int t = 2 + trial % 3;
        const int pool = 7 + trial % 7;
        const int tickets = 1 + trial % (t == 4 ? 40 : 9);
        const auto wheel = random_wheel(rng, pool, tickets);
        // Comparing the optionals checks both the verdict and, where a hole exists, the very draw
        // reported.
        EXPECT_EQ(first_uncovered_draw(t, pool, wheel), naive_first_uncovered(t, pool, wheel))
            << "t=" << t << " pool=" << pool << " tickets=" << tickets;
    }
}

// The plain definition for draws of any size: subsets of draw_size positions in lexicographic
// order, the rest of the answer zero.
std::optional<draw_positions> naive_first_uncovered_subset(int t, int draw_size, int pool,
                                                           const pattern& wheel) {
    draw_positions d{};
    // Holds the current subset in ascending order, starting from 1 to draw_size. draw_size must be
    // at least 1 and exceed neither the pool nor the five entries of d.
    std::vector<int> at(static_cast<std::size_t>(draw_size));
    for (int i = 0; i < draw_size; ++i)
        at[static_cast<std::size_t>(i)] = i + 1;
    while (true) {
        bool covered = false;
        for (std::size_t ticket = 0; ticket < wheel.size() && !covered; ticket += 5) {
            int shared = 0;
            for (const int position : at)
                shared += int(std::count(wheel.begin() + long(ticket),
                                         wheel.begin() + long(ticket + 5), position));
            covered = shared >= t;
        }
        if (!covered) {
            for (std::size_t i = 0; i < at.size(); ++i)
                d[i] = static_cast<std::uint8_t>(at[i]);
            return d;
        }
        // Steps to the next subset by finding the rightmost entry that can still rise; entry i can
        // go no higher than pool - (draw_size - 1 - i). With three out of six, 1 5 6 has its last
        // two entries at their limits, so the 1 rises and the rest restart behind it: 2 3 4.
        int i = draw_size - 1;
        while (i >= 0 && at[static_cast<std::size_t>(i)] == pool - (draw_size - 1 - i))
            --i;
        // All entries stand at their limits, as in 4 5 6 out of six, so the last subset has been
        // checked and was covered.
        if (i < 0) return std::nullopt;
        ++at[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < draw_size; ++j)
            at[static_cast<std::size_t>(j)] = at[static_cast<std::size_t>(j - 1)] + 1;
    }
}

TEST(GuaranteeCheck, SmallerDrawsAgreeWithThePlainDefinition) {
    std::mt19937 rng(20261224);
    for (int trial = 0; trial < 300; ++trial) {
        const int draw_size = 2 + trial % 4;
        // Dividing by 4 first lets t vary independently of draw_size, which already uses trial %
        // 4. With plain trial % draw_size, draws of four would only ever meet t = 3; this way they
        // meet 1 to 4.
        const int t = 1 + (trial / 4) % draw_size;
        const int pool = 6 + trial % 9;
        const int tickets = 1 + trial % 12;
        const auto wheel = random_wheel(rng, pool, tickets);
        EXPECT_EQ(first_uncovered_subset(t, draw_size, pool, wheel),
                  naive_first_uncovered_subset(t, draw_size, pool, wheel))
            << "t=" << t << " draw=" << draw_size << " pool=" << pool << " tickets=" << tickets;
    }
}

TEST(GuaranteeCheck, ReportsTheFirstUncoveredDraw) {
    // With one ticket 1..5, the first draw in lexicographic order that holds at most one of
    // those positions is 1 6 7 8 9; over eight positions every draw holds two of them.
    const pattern one_ticket{1, 2, 3, 4, 5};
    EXPECT_EQ(first_uncovered_draw(2, 9, one_ticket), (draw_positions{1, 6, 7, 8, 9}));
    EXPECT_EQ(first_uncovered_draw(2, 8, one_ticket), std::nullopt);
    // With t = 5 the ticket covers only the draw equal to itself, so the next in order is the
    // first hole.
    EXPECT_EQ(first_uncovered_draw(5, 6, one_ticket), (draw_positions{1, 2, 3, 4, 6}));
}

// Every given wheel is minimal: without any one of its tickets some draw goes uncovered.
TEST(GuaranteeCheck, DroppingAnyTicketOfAMinimalWheelOpensAHole) {
    int wheels_tried = 0;
    for (const auto& entry : wheel_catalogue()) {
        // Each wheel costs two searches per ticket, one of them the slow plain one, so the cap
        // bounds the running time.
        if (entry.ticket_count() > 10) continue;
        // Takes the guarantee from the label's first character, so "3/5" gives 3; this relies on a
        // single digit.
        const int t = entry.label[0] - '0';
        ++wheels_tried;
        for (std::size_t drop = 0; drop < entry.ticket_count(); ++drop) {
            // The ticket is cut out of a fresh copy each time, so every round lacks exactly one
            // ticket and the catalogue stays untouched.
            pattern reduced(entry.pattern.begin(), entry.pattern.end());
            reduced.erase(reduced.begin() + long(drop * 5), reduced.begin() + long(drop * 5 + 5));
            const auto hole = first_uncovered_draw(t, entry.pool, reduced);
            ASSERT_TRUE(hole) << entry.label << ' ' << entry.pool << " without ticket " << drop;
            EXPECT_EQ(hole, naive_first_uncovered(t, entry.pool, reduced));
        }
    }
    // Without this floor the test would pass even if the filter above skipped every wheel.
    EXPECT_GE(wheels_tried, 31);
}

}  // namespace
}  // namespace wheelwright
