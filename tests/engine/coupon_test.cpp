// SPDX-License-Identifier: MIT
#include "engine/coupon.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace wheelwright {
namespace {

// A pattern of `tickets` tickets; ticket i holds the five positions from (i mod 55) + 1, so
// every position stays within a pool of 59.
std::vector<std::uint8_t> sliding_pattern(int tickets) {
    // From ticket 55 on the tickets repeat: i = 55 gives 1 2 3 4 5 again. The larger page cases
    // therefore contain duplicates, which do no harm because those tests count lines and never
    // compare them.
    std::vector<std::uint8_t> pattern;
    for (int i = 0; i < tickets; ++i) {
        for (int k = 1; k <= 5; ++k)
            pattern.push_back(static_cast<std::uint8_t>(i % 55 + k));
    }
    return pattern;
}

// Entry p - 1 holds the number p, so a printed line shows the pattern's positions unchanged and
// the expected texts can be read straight off the pattern.
draw_order identity_order() {
    draw_order nos{};
    std::iota(nos.begin(), nos.end(), 1);
    return nos;
}

TEST(Ascendente, IsOneForGreaterOrEqualAndMinusOneOtherwise) {
    EXPECT_EQ(ascendente(10, 9), 1);
    EXPECT_EQ(ascendente(9, 9), 1);
    EXPECT_EQ(ascendente(9, 10), -1);
    EXPECT_EQ(ascendente(0, 59), -1);
}

TEST(TicketText, SortsNumericallyAndJoinsWithTwoBlanks) {
    // A sort by text would put "12" ahead of "3", so the mix of one and two digits is what proves
    // the numeric order.
    EXPECT_EQ(ticket_text({12, 47, 3, 30, 8}), "3  8  12  30  47");
    EXPECT_EQ(ticket_text({10, 9, 59, 1, 2}), "1  2  9  10  59");
}

// pages is the ticket count divided by five, rounded up, and on_last_page runs from 1 to 5, never
// 0: 2066 tickets fill 413 pages with 2065 and leave one for page 414.
struct page_case {
    int tickets;
    int pages;
    int on_last_page;
};

class PageCounts : public testing::TestWithParam<page_case> {};

TEST_P(PageCounts, FollowTheTicketCount) {
    const auto& c = GetParam();
    const auto pattern = sliding_pattern(c.tickets);
    // The engine takes the length of the pattern in positions, five to a ticket, not the number of
    // tickets.
    EXPECT_EQ(page_count(pattern.size()), c.pages);
    // Pages are addressed by the zero-based index of their first ticket. For 49 tickets this is
    // (10 - 1) * 5 = 45, and tickets 45 to 48 give the four filled lines.
    const int last_ticket = (c.pages - 1) * tickets_per_page;
    const auto last = coupon_page(pattern, identity_order(), last_ticket);
    const auto filled =
        std::count_if(last.begin(), last.end(), [](const auto& l) { return !l.empty(); });
    EXPECT_EQ(filled, c.on_last_page);
    EXPECT_FALSE(has_next_page(last_ticket, pattern.size()));
    // With a single page the index one page back would be negative, so the check is made only
    // where an earlier page exists.
    if (c.pages > 1) {
        EXPECT_TRUE(has_next_page(last_ticket - tickets_per_page, pattern.size()));
    }
    EXPECT_EQ(coupon_header(last_ticket, pattern.size()),
              "Coupon no. " + std::to_string(c.pages) + "/" + std::to_string(c.pages));
}

INSTANTIATE_TEST_SUITE_P(CatalogueSizes, PageCounts,
                         testing::Values(page_case{1, 1, 1}, page_case{2, 1, 2}, page_case{5, 1, 5},
                                         page_case{6, 2, 1}, page_case{10, 2, 5},
                                         page_case{49, 10, 4}, page_case{875, 175, 5},
                                         page_case{2066, 414, 1}),
                         [](const testing::TestParamInfo<page_case>& row) {
                             // The suffix must be unique within the suite, so two rows may not
                             // share a ticket count.
                             return std::to_string(row.param.tickets) + "_tickets";
                         });

TEST(PageCount, OfAnEmptyPatternIsZero) {
    EXPECT_EQ(page_count(0), 0);
}

TEST(CouponHeader, ReadsPageSlashPages) {
    // Ticket 10 opens the third page, and 250 positions are 50 tickets on 10 pages.
    EXPECT_EQ(coupon_header(10, 5 * 50), "Coupon no. 3/10");
    EXPECT_EQ(coupon_header(0, 10), "Coupon no. 1/1");
}

// The pool 9 wheel of "2/5" over a draw order that begins 12, 47, 3, 30, 8, 55, 21, 9, 41.
TEST(CouponPage, FillsTheWorkedExample) {
    const std::vector<std::uint8_t> pattern{1, 2, 3, 4, 5, 1, 2, 3, 6, 7};
    draw_order nos = identity_order();
    const int start[] = {12, 47, 3, 30, 8, 55, 21, 9, 41};
    // Only the first nine entries are replaced. The pattern reaches no further than position 7:
    // its second ticket, 1 2 3 6 7, picks 12 47 3 55 21, which sorts to the second expected line.
    std::copy(std::begin(start), std::end(start), nos.begin());
    const auto lines = coupon_page(pattern, nos, 0);
    EXPECT_EQ(lines, (coupon_lines{"3  8  12  30  47", "3  12  21  47  55", "", "", ""}));
    EXPECT_EQ(coupon_header(0, pattern.size()), "Coupon no. 1/1");
    EXPECT_FALSE(has_next_page(0, pattern.size()));
    EXPECT_FALSE(has_previous_page(0));
}

TEST(CouponPage, SecondPageOfSixTicketsShowsTheSixthAlone) {
    const auto pattern = sliding_pattern(6);
    const auto lines = coupon_page(pattern, identity_order(), 5);
    EXPECT_EQ(lines, (coupon_lines{"6  7  8  9  10", "", "", "", ""}));
    EXPECT_TRUE(has_previous_page(5));
}

TEST(CouponPage, SamePageSameLinesAsLongAsTheDrawStands) {
    const auto pattern = sliding_pattern(12);
    const auto nos = identity_order();
    EXPECT_EQ(coupon_page(pattern, nos, 0), coupon_page(pattern, nos, 0));
    EXPECT_NE(coupon_page(pattern, nos, 0), coupon_page(pattern, nos, 5));
}

TEST(HasNextPage, IsTrueExactlyWhenTicketPlusFiveExists) {
    EXPECT_FALSE(has_next_page(0, 25));  // five tickets
    EXPECT_TRUE(has_next_page(0, 30));   // six tickets
    EXPECT_FALSE(has_next_page(5, 30));
    // 55 positions are eleven tickets, so index 5 + 5 = 10 is the last one that exists.
    EXPECT_TRUE(has_next_page(5, 55));
}

}  // namespace
}  // namespace wheelwright
