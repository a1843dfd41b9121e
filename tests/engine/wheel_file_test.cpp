// SPDX-License-Identifier: MIT
#include "engine/wheel_file.h"

#include <gtest/gtest.h>

namespace wheelwright {
namespace {

TEST(WheelFile, ReadsLabelPoolAndTicketsPastCommentsAndBlankLines) {
    const auto result = parse_wheel_file(
        "# two tickets\n\nwheel 2/5 9\ntickets 2\n  # between\n1 2 3 4 5\n\n1 2 3 6 7\n", "w");
    ASSERT_FALSE(result.error) << result.error->message();
    EXPECT_EQ(result.wheel->label, "2/5");
    EXPECT_EQ(result.wheel->pool, 9);
    EXPECT_EQ(result.wheel->header_line, 3);
    EXPECT_EQ(result.wheel->positions, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 1, 2, 3, 6, 7}));
    EXPECT_FALSE(result.wheel->keeps_stored_order);
}

TEST(WheelFile, AcceptsWindowsLineEndings) {
    const auto result = parse_wheel_file("wheel 3/5 7\r\ntickets 1\r\n1 2 3 4 5\r\n", "w");
    ASSERT_FALSE(result.error) << result.error->message();
    EXPECT_EQ(result.wheel->ticket_count(), 1u);
}

TEST(WheelFile, StoredOrderAllowsUnsortedTicketsButStillRefusesDuplicates) {
    const auto unsorted =
        parse_wheel_file("wheel 2/5 9\ntickets 2\norder as-stored\n1 2 3 6 7\n1 2 3 4 5\n", "w");
    ASSERT_FALSE(unsorted.error) << unsorted.error->message();
    EXPECT_TRUE(unsorted.wheel->keeps_stored_order);

    const auto repeated =
        parse_wheel_file("wheel 2/5 9\ntickets 2\norder as-stored\n1 2 3 6 7\n1 2 3 6 7\n", "w");
    ASSERT_TRUE(repeated.error);
    EXPECT_EQ(repeated.error->line, 5);
}

TEST(WheelFile, ErrorMessageNamesFileAndLine) {
    const auto result =
        parse_wheel_file("wheel 2/5 9\ntickets 1\n1 2 3 4 99\n", "engine/wheels/x.wheels");
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->message(), "engine/wheels/x.wheels:3: position 99 is outside 1..9");
}

TEST(WheelFile, MinimumMatchIsTheFirstFigureOfAnExactLabel) {
    EXPECT_EQ(minimum_match_of("2/5"), 2);
    EXPECT_EQ(minimum_match_of("3/5"), 3);
    EXPECT_EQ(minimum_match_of("4/5"), 4);
    for (const auto* other : {"", "5/5", "2/5 ", " 3/5", "4/6", "2"}) {
        EXPECT_FALSE(minimum_match_of(other)) << other;
    }
}

}  // namespace
}  // namespace wheelwright
