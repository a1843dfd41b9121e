// SPDX-License-Identifier: MIT
#include "engine/quoted_excerpt.h"

#include <gtest/gtest.h>

#include <string>

namespace wheelwright {
namespace {

// One case: name becomes the suffix of the test's name, text is the raw input and shown the
// complete expected result, quotes included. text is a std::string rather than a C string because
// some inputs contain NUL bytes.
struct quoting {
    const char* name;
    std::string text;
    std::string shown;
};

class QuotedExcerpt : public testing::TestWithParam<quoting> {};

TEST_P(QuotedExcerpt, ShowsOnlyPrintableAsciiAndAtMostTheLimit) {
    EXPECT_EQ(quoted_excerpt(GetParam().text), GetParam().shown);
}

// The parentheses matter: braces would build a string of two characters. The literal "(41 bytes)"
// in the cases holds only while the limit is 40.
const std::string forty(quoted_excerpt_limit, '7');

std::string repeated(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// The explicit length 9 keeps the NUL from ending the input early. The limit counts input bytes,
// not shown characters: 41 NULs still show forty escapes of four characters each, and the number
// in brackets is the length of the whole input.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuotedExcerpt,
    testing::Values(quoting{"plain", "3x", "'3x'"}, quoting{"empty", "", "''"},
                    quoting{"quote_and_backslash", "a'b\\c", "'a\\'b\\\\c'"},
                    quoting{"nul_and_controls", std::string("1\0\x1b[31m\t\x7f", 9),
                            "'1\\x00\\x1b[31m\\x09\\x7f'"},
                    quoting{"utf8_bytes", "\xc3\xa9", "'\\xc3\\xa9'"},
                    quoting{"exactly_the_limit", forty, "'" + forty + "'"},
                    quoting{"one_past_the_limit", forty + "8", "'" + forty + "...' (41 bytes)"},
                    quoting{"a_megabyte", std::string(1 << 20, 'a'),
                            "'" + std::string(quoted_excerpt_limit, 'a') + "...' (1048576 bytes)"},
                    quoting{"escapes_within_the_cut", std::string(quoted_excerpt_limit + 1, '\0'),
                            "'" + repeated("\\x00", quoted_excerpt_limit) + "...' (41 bytes)"}),
    [](const testing::TestParamInfo<quoting>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace wheelwright
