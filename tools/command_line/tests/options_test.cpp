// SPDX-License-Identifier: MIT
#include "tools/command_line/options.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace wheelwright::command_line {
namespace {

// Checks how a command's words are parsed, judged and recorded, and how its options are described,
// mostly against this one table. It mixes the kinds of option: pool and out must be given,
// temperature has a default, and quick is a flag. Only pool and temperature are recorded. Tests
// that expect one particular mistake therefore supply pool and out, so that a missing option is
// not what throws.
constexpr std::array<option_spec, 4> specs{{
    {"pool", "", true, false, "pool", false, whole_number},
    {"temperature", "0.5", true, false, "temperature", false, positive_real},
    {"quick", "", false, true, "quick", true},
    {"out", "", false, false, "where to write"},
}};

using words = std::vector<std::string>;

TEST(OptionValues, TakeAValueAfterASpaceOrAnEqualsSign) {
    const option_values given("anneal", specs, words{"--pool=20", "--out", "a=b", "--quick"});
    EXPECT_EQ(given.integer("pool"), 20);
    EXPECT_EQ(given.text("out"), "a=b");
    // The unrecorded out and quick are absent although both were given, while temperature appears
    // with its default although it was not.
    EXPECT_EQ(given.record("prog"), "prog anneal --pool 20 --temperature 0.5");
    // A value may start with a dash: -3 after --pool is taken as its value and not as another
    // option.
    const option_values negative("anneal", specs, words{"--pool", "-3", "--out=-"});
    EXPECT_EQ(negative.integer("pool"), -3);
    EXPECT_EQ(negative.text("out"), "-");
}

TEST(OptionValues, AskForHelpWhereverHelpStands) {
    // The required out is missing here, yet help_request is expected, so asking for help must win
    // over the complaint about missing options.
    EXPECT_THROW(option_values("anneal", specs, words{"--pool", "20", "--help"}), help_request);
    EXPECT_THROW(option_values("anneal", specs, words{"-h"}), help_request);
    // As a value it is a value.
    const option_values given("anneal", specs, words{"--pool", "1", "--out", "--help"});
    EXPECT_EQ(given.text("out"), "--help");
}

TEST(OptionValues, KeepWordsOnlyWhereTheCommandTakesThem) {
    // The "--" itself is not kept, and the word after it is, despite its dashes.
    const option_values given("check", {}, words{"a", "--", "--b"}, 0, 5);
    EXPECT_EQ(given.words(), (words{"a", "--b"}));
    // One word where at least two are required.
    EXPECT_THROW(option_values("check", {}, words{"a"}, 2, 2), usage_error);
    EXPECT_THROW(option_values("anneal", specs, words{"--pool", "1", "--out", "o", "x"}),
                 usage_error);
}

// One row of the parameterised test: a check with values it must accept and values it must refuse.
// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
struct check_case {
    const char* name;
    value_check check;
    std::vector<std::string> taken;
    std::vector<std::string> refused;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// check_case. Failures then show the row's name.
void PrintTo(const check_case& row, std::ostream* out) {
    *out << row.name;
}

class ValueChecks : public testing::TestWithParam<check_case> {};

TEST_P(ValueChecks, TakeTheirRangeAndRefuseTheRest) {
    const auto& row = GetParam();
    for (const auto& value : row.taken)
        EXPECT_NO_THROW(row.check("x", value)) << value;
    for (const auto& value : row.refused)
        EXPECT_THROW(row.check("x", value), usage_error) << value;
}

// The refused values probe the edges: "-0" is still zero and so not positive, "1e3" is no whole
// number in this notation, "1e999" overflows a double, and "ON" shows that case matters.
INSTANTIATE_TEST_SUITE_P(
    Rows, ValueChecks,
    testing::Values(
        check_case{"whole_number", whole_number, {"0", "-4", "59"}, {"", "2x", "1.5", "seven"}},
        check_case{"non_negative_whole", non_negative_whole, {"0", "20"}, {"-1", "", "1e3"}},
        check_case{"positive_whole", positive_whole, {"1", "64"}, {"0", "-1", "-0"}},
        check_case{"positive_real",
                   positive_real,
                   {"0.5", "1e-9", "3"},
                   {"0", "-1", "nan", "inf", "-inf", "1e999", "x"}},
        check_case{
            "non_negative_real", non_negative_real, {"0", "2.5"}, {"-5", "nan", "inf", "-0.1"}},
        check_case{"on_or_off", on_or_off, {"on", "off"}, {"yes", "", "ON"}}),
    [](const testing::TestParamInfo<check_case>& row) { return std::string(row.param.name); });

TEST(OptionValues, JudgeEveryValueAsItIsRead) {
    EXPECT_THROW(
        option_values("anneal", specs, words{"--pool", "1", "--out", "o", "--temperature=nan"}),
        usage_error);
    // A flag takes no value, so even "on" is refused.
    EXPECT_THROW(option_values("anneal", specs, words{"--pool", "1", "--out", "o", "--quick=on"}),
                 usage_error);
}

TEST(DescribeOptions, PutsEveryDescriptionInOneColumn) {
    const auto text = describe_options(specs);
    std::vector<std::size_t> columns;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto end = text.find('\n', at);
        // The search for the gap starts at 2 to pass over the indent. In a line such as "  --pool
        // VALUE  pool" the gap is at 14 and the description at 16.
        const auto line = text.substr(at, end - at);
        // The description begins after the first gap of two spaces past the indent.
        columns.push_back(line.find_first_not_of(' ', line.find("  ", 2)));
        at = end + 1;
    }
    // One line more than the table has entries is expected. Being an ASSERT, it stops the test
    // before columns.front() could be read from an empty list.
    ASSERT_EQ(columns.size(), specs.size() + 1);
    for (const auto column : columns)
        EXPECT_EQ(column, columns.front()) << text;
}

}  // namespace
}  // namespace wheelwright::command_line
