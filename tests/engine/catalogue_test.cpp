// SPDX-License-Identifier: MIT
#include "engine/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/catalogue_keys.h"
#include "engine/guarantee_check.h"
#include "tools/search/published_counts.h"

namespace wheelwright {
namespace {

// Checks the stored wheels against three things: the count tables, the record of sizes in the
// README, and the guarantee itself. all_keys() builds every label and pool, and the
// EveryCatalogueKey tests run once for each, with SetUp() fetching the wheel that the test then
// reads. The plain tests after them cover lookups that must fail, the smallest wheels, the shape
// of the tables and the order of the catalogue. A changed wheel therefore has to agree with its
// table entry and, where its size differs from the published one, with its README row.
struct key {
    std::string label;
    int pool;
};

// The 4/5 wheels end at a smaller pool than the other two guarantees, hence their own maximum.
std::vector<key> all_keys() {
    std::vector<key> keys;
    for (const std::string label : {"2/5", "3/5", "4/5"}) {
        const int highest = label == "4/5" ? pool_maximum_4_5 : pool_maximum;
        for (int v = pool_minimum; v <= highest; ++v)
            keys.push_back({label, v});
    }
    return keys;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in key's namespace; without
// it a failure would print the key as raw bytes.
void PrintTo(const key& k, std::ostream* out) {
    *out << k.label << " with pool " << k.pool;
}

int published_count(const key& k) {
    // The tables start at the smallest pool, so with a minimum of 7, pool 9 is entry 2. A pool
    // below the minimum would wrap to a huge index.
    const auto i = static_cast<std::size_t>(k.pool - pool_minimum);
    if (k.label == "2/5") return published_tickets_2_5[i];
    if (k.label == "3/5") return published_tickets_3_5[i];
    return published_tickets_4_5[i];
}

int shipped_count(const key& k) {
    const auto i = static_cast<std::size_t>(k.pool - pool_minimum);
    if (k.label == "2/5") return tickets_2_5[i];
    // Any label other than the first two falls through to the 4/5 table, so callers must pass one
    // of the three.
    if (k.label == "3/5") return tickets_3_5[i];
    return tickets_4_5[i];
}

struct listed_size {
    int published;
    int shipped;
};

// The keys whose shipped wheel differs from the published count, above or below, as the record in
// engine/wheels/README.md lists them: rows "| 4/5 | 16 | 132 | 118 | 0.89 |" between the list's
// two markers.
std::map<std::pair<std::string, int>, listed_size> keys_off_the_published_count() {
    // A file that can't be opened gives an empty map, and then any wheel that differs from its
    // published count fails its test.
    std::ifstream in(WHEELWRIGHT_WHEELS_README);
    std::map<std::pair<std::string, int>, listed_size> listed;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.find("<!-- size list") != std::string::npos) inside = true;
        if (line.find("<!-- end of size list") != std::string::npos) break;
        // Room for the three characters that %3s may read and the closing null.
        char label[4] = {};
        int pool = 0, published = 0, shipped = 0;
        // Only a row that yields all four fields counts, which passes over the table's heading and
        // rule. The example row gives the key 4/5 with 16 and the sizes 132 and 118; the ratio
        // after them is not read.
        if (inside && std::sscanf(line.c_str(), "| %3s | %d | %d | %d |", label, &pool, &published,
                                  &shipped) == 4) {
            listed[{label, pool}] = {published, shipped};
        }
    }
    return listed;
}

class EveryCatalogueKey : public testing::TestWithParam<key> {
  protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test goes on with an empty
    // pattern.
    void SetUp() override {
        const auto found = find_wheel(GetParam().label, GetParam().pool);
        ASSERT_TRUE(found) << "the catalogue has no wheel for this key";
        pattern_ = *found;
    }
    wheel_pattern wheel() const { return pattern_; }

  private:
    wheel_pattern pattern_;
};

TEST_P(EveryCatalogueKey, HasAWheelWhoseLengthIsFiveTimesItsCount) {
    const auto pattern = wheel();
    // The pattern is a flat run of numbers, five to a ticket, so 118 tickets take 590 entries.
    EXPECT_EQ(pattern.size(), 5u * static_cast<std::size_t>(shipped_count(GetParam())));
}

TEST_P(EveryCatalogueKey, ShipsThePublishedCountUnlessTheRecordListsItsOwnSize) {
    const auto& k = GetParam();
    // Static, so the README is read once and not again for every key.
    static const auto listed = keys_off_the_published_count();
    if (const auto it = listed.find({k.label, k.pool}); it != listed.end()) {
        EXPECT_EQ(it->second.published, published_count(k));
        EXPECT_EQ(it->second.shipped, shipped_count(k))
            << "the record in engine/wheels/README.md is stale";
        // A row whose two sizes have become equal must leave the record.
        EXPECT_NE(shipped_count(k), published_count(k)) << "a key at its count is not listed";
    } else {
        EXPECT_EQ(shipped_count(k), published_count(k));
    }
}

TEST_P(EveryCatalogueKey, TicketsAreAscendingDistinctSortedAndWithinThePool) {
    const auto pattern = wheel();
    const auto pool = GetParam().pool;
    std::vector<std::vector<std::uint8_t>> tickets;
    // Stops before an incomplete last ticket, which would otherwise be read past the end; the
    // length test reports that case.
    for (std::size_t at = 0; at + 5 <= pattern.size(); at += 5) {
        tickets.emplace_back(pattern.begin() + long(at), pattern.begin() + long(at + 5));
        const auto& t = tickets.back();
        EXPECT_TRUE(std::is_sorted(t.begin(), t.end(), std::less_equal<>{}) &&
                    std::adjacent_find(t.begin(), t.end()) == t.end())
            << "ticket " << tickets.size() << " does not ascend strictly";
        // As the numbers ascend, the first and last bound all five.
        EXPECT_GE(t.front(), 1);
        EXPECT_LE(t.back(), pool);
    }
    // Vectors compare number by number, so 1 2 3 4 5 comes before 1 2 3 4 6. The search for equal
    // neighbours below relies on this order to find every repeated ticket.
    EXPECT_TRUE(std::is_sorted(tickets.begin(), tickets.end()));
    EXPECT_EQ(std::adjacent_find(tickets.begin(), tickets.end()), tickets.end())
        << "a ticket twice";
}

TEST_P(EveryCatalogueKey, KeepsItsGuaranteeOverEveryDraw) {
    // The label's first digit is the number of hits to guarantee, 4 for "4/5". The result is empty
    // when every draw is covered; otherwise it holds a draw that no ticket meets. The message
    // reads it only on failure, and the casts print numbers where a byte would come out as a
    // character.
    const auto hole = first_uncovered_draw(GetParam().label[0] - '0', GetParam().pool, wheel());
    EXPECT_FALSE(hole) << "draw " << int((*hole)[0]) << ' ' << int((*hole)[1]) << ' '
                       << int((*hole)[2]) << ' ' << int((*hole)[3]) << ' ' << int((*hole)[4]);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryCatalogueKey, testing::ValuesIn(all_keys()),
                         [](const testing::TestParamInfo<key>& row) {
                             // A slash is not allowed in a test name, so "4/5" with 16 becomes
                             // 4of5_pool16.
                             return std::string(1, row.param.label[0]) + "of5_pool" +
                                    std::to_string(row.param.pool);
                         });

TEST(FindWheel, AnswersOnlyExactLabelsAndPoolsOfTheCatalogue) {
    struct probe {
        const char* label;
        int pool;
    };
    // Some probes miss by a single step: 2/5 has a wheel for 7 but not for 6, and "2/5 " with 10
    // fails only by its trailing space.
    for (const auto& p : std::vector<probe>{{"4/5", 31},
                                            {"4/5", 59},
                                            {"2/5", 6},
                                            {"3/5", 60},
                                            {"2/5", 0},
                                            {"5/5", 10},
                                            {"2/5 ", 10},
                                            {"", 7},
                                            {"2", 7}}) {
        EXPECT_FALSE(find_wheel(p.label, p.pool)) << '"' << p.label << "\" " << p.pool;
        EXPECT_FALSE(is_catalogue_key(p.label, p.pool));
    }
}

TEST(FindWheel, HandsOutTheStoredDataWithoutCopying) {
    const auto first = find_wheel("4/5", 9);
    const auto second = find_wheel("4/5", 9);
    ASSERT_TRUE(first && second);
    // Equal addresses mean that both lookups view the same stored numbers.
    EXPECT_EQ(first->data(), second->data());
}

TEST(FindWheel, SmallestWheelsAreTheSingleTicketOneToFive) {
    // This one ticket is enough because five numbers drawn from 8 include at most three above 5,
    // leaving two hits; drawn from 7, at most two lie above 5, leaving three.
    const std::vector<std::uint8_t> one_to_five{1, 2, 3, 4, 5};
    for (const auto& [label, pool] :
         std::vector<std::pair<const char*, int>>{{"2/5", 7}, {"2/5", 8}, {"3/5", 7}}) {
        const auto found = find_wheel(label, pool);
        ASSERT_TRUE(found);
        EXPECT_EQ(std::vector<std::uint8_t>(found->begin(), found->end()), one_to_five)
            << label << pool;
    }
    // Four hits are not certain with one ticket even in a pool of 7; this wheel has three tickets,
    // 15 numbers.
    EXPECT_EQ(find_wheel("4/5", 7)->size(), 15u);
}

// One entry per pool of the guarantee, and never fewer tickets for a larger pool; that each
// entry is its wheel's count, EveryCatalogueKey checks.
TEST(CountTables, HaveTheirShapeAndAreNonDecreasing) {
    const auto pools = [](int highest) {
        // Both ends count: pools 7 to 30 would make 24 entries.
        const int count = highest - pool_minimum + 1;
        return static_cast<std::size_t>(count);
    };
    const std::vector<std::pair<std::span<const int>, std::size_t>> tables{
        {tickets_2_5, pools(pool_maximum)},
        {tickets_3_5, pools(pool_maximum)},
        {tickets_4_5, pools(pool_maximum_4_5)},
        {published_tickets_2_5, pools(pool_maximum)},
        {published_tickets_3_5, pools(pool_maximum)},
        {published_tickets_4_5, pools(pool_maximum_4_5)}};
    for (const auto& [table, size] : tables) {
        EXPECT_EQ(table.size(), size);
        // Equal neighbours pass, as for 2/5, where pools 7 and 8 both need one ticket.
        EXPECT_TRUE(std::is_sorted(table.begin(), table.end()));
    }
}

TEST(Catalogue, IsOrderedByLabelThenPool) {
    const auto all = wheel_catalogue();
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const auto& a, const auto& b) {
        // Pools are compared only within one label, so the order starts again at each new label.
        return std::pair(a.label, a.pool) < std::pair(b.label, b.pool);
    }));
}

// The given small wheels (at most ten tickets) that leave some pool positions on no ticket, and
// keep the guarantee anyway.
TEST(Catalogue, PositionsOnNoTicketAreExactlyTheKnownOnes) {
    const std::vector<std::tuple<const char*, int, std::set<int>>> expected{
        {"2/5", 7, {6, 7}},   {"2/5", 8, {6, 7, 8}}, {"2/5", 9, {8, 9}}, {"2/5", 10, {3, 8}},
        {"2/5", 11, {8, 11}}, {"2/5", 12, {11, 12}}, {"2/5", 13, {5}},   {"2/5", 14, {14}},
        {"2/5", 15, {15}},    {"2/5", 16, {16}},     {"3/5", 7, {6, 7}}};
    for (const auto& entry : wheel_catalogue()) {
        std::set<int> unused;
        for (int p = 1; p <= entry.pool; ++p) {
            if (std::find(entry.pattern.begin(), entry.pattern.end(), p) == entry.pattern.end())
                unused.insert(p);
        }
        // Stays empty for a wheel without a row in expected, so a small wheel that newly leaves a
        // position out fails too.
        std::set<int> known;
        for (const auto& [label, pool, positions] : expected) {
            if (entry.label == label && entry.pool == pool) known = positions;
        }
        // Larger wheels are passed over, whatever positions they leave out.
        if (entry.ticket_count() <= 10) {
            EXPECT_EQ(unused, known) << entry.label << ' ' << entry.pool;
        }
    }
}

}  // namespace
}  // namespace wheelwright
