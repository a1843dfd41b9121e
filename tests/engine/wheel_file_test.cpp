// SPDX-License-Identifier: MIT
#include "engine/wheel_file.h"

#include <gtest/gtest.h>

namespace wheelwright {
namespace {

// Feeds short wheel files as strings to the parser and checks the record or the error that comes
// back, then reads guarantee labels on their own, and last writes a record out and parses it
// again. A result carries a wheel or an error, so the tests assert which one is there before they
// look inside it.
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
    // The spaced labels show that nothing is trimmed, and "5/5" that the right shape is not
    // enough.
    for (const auto* other : {"", "5/5", "2/5 ", " 3/5", "4/6", "2"}) {
        EXPECT_FALSE(minimum_match_of(other)) << other;
    }
}

TEST(WheelFile, GuaranteeOfReadsMatchAndDrawSize) {
    struct expected {
        const char* label;
        int match;
        int draw;
    };
    for (const auto& [label, match, draw] : {expected{"2/5", 2, 5}, expected{"3/3", 3, 3},
                                             expected{"2/4", 2, 4}, expected{"1/1", 1, 1}}) {
        const auto read = guarantee_of(label);
        ASSERT_TRUE(read) << label;
        EXPECT_EQ(read->minimum_match, match) << label;
        EXPECT_EQ(read->draw_size, draw) << label;
    }
    // A match may equal the draw size, as in "3/3" and "1/1" above, yet "5/5" and "1/5" are
    // refused, so both figures have to be judged together.
    for (const auto* other : {"", "4/3", "0/5", "1/5", "5/5", "2/6", "2/0", "25", "2/55", "a/5"}) {
        EXPECT_FALSE(guarantee_of(other)) << other;
    }
}

TEST(WheelFile, ReadsADesignOnPartOfAPool) {
    const auto result = parse_wheel_file("wheel 3/3 7\ntickets 1\n1 2 3 4 5\n", "part");
    ASSERT_FALSE(result.error) << result.error->message();
    EXPECT_EQ(result.wheel->label, "3/3");
    // The parser takes 3/3, but minimum_match_of knows only the three labels over 5 and gives
    // nothing here, so its result must be checked before use.
    EXPECT_FALSE(minimum_match_of(result.wheel->label));
}

TEST(WheelFile, WrittenFileReadsBackAsTheSameWheel) {
    for (const bool stored_order : {false, true}) {
        wheel_record wheel{"4/5", 9, {1, 2, 3, 4, 5, 1, 2, 3, 6, 7}, stored_order, 0};
        // Only the stored-order pass puts 1 2 3 6 7 ahead of 1 2 3 4 5. A writer that sorted the
        // tickets or left out the order line would fail the comparisons below.
        if (stored_order)
            std::swap_ranges(wheel.positions.begin(), wheel.positions.begin() + 5,
                             wheel.positions.begin() + 5);
        const std::vector<std::string> comments{"made by hand", "command: none"};
        const auto text = format_wheel_file(wheel, comments);
        EXPECT_TRUE(text.starts_with("# made by hand\n# command: none\nwheel 4/5 9\ntickets 2\n"))
            << text;
        const auto read = parse_wheel_file(text, "w");
        ASSERT_FALSE(read.error) << read.error->message();
        EXPECT_EQ(read.wheel->positions, wheel.positions);
        EXPECT_EQ(read.wheel->keeps_stored_order, stored_order);
        EXPECT_EQ(format_wheel_file(*read.wheel, comments), text);
    }
}

}  // namespace
}  // namespace wheelwright
