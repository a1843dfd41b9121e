// SPDX-License-Identifier: MIT
#include "engine/share_text.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/coupon.h"

namespace wheelwright {
namespace {

// Position p stands for the number 60 - p, so each ticket's numbers come out in reverse and the
// text must sort them.
draw_order reversed_order() {
    draw_order nos{};
    std::iota(nos.rbegin(), nos.rend(), 1);
    return nos;
}

TEST(ShareText, HoldsEveryTicketOfTheWheelNotJustThePage) {
    std::vector<std::uint8_t> map;
    for (std::uint8_t i = 0; i < 7; ++i) {
        for (std::uint8_t k = 1; k <= 5; ++k)
            map.push_back(static_cast<std::uint8_t>(i + k));
    }
    EXPECT_EQ(share_text("3/5", 11, map, reversed_order()),
              "Wheelwright 3/5 wheel, 11 numbers\n"
              "7 tickets\n"
              "55  56  57  58  59\n"
              "54  55  56  57  58\n"
              "53  54  55  56  57\n"
              "52  53  54  55  56\n"
              "51  52  53  54  55\n"
              "50  51  52  53  54\n"
              "49  50  51  52  53\n");
}

TEST(ShareText, WritesTheLinesAsThePagesShowThem) {
    const std::vector<std::uint8_t> map = {3, 1, 2, 5, 4};
    draw_order nos = reversed_order();
    EXPECT_EQ(share_text("2/5", 7, map, nos),
              "Wheelwright 2/5 wheel, 7 numbers\n1 ticket\n" + coupon_page(map, nos, 0)[0] + "\n");
}

}  // namespace
}  // namespace wheelwright
