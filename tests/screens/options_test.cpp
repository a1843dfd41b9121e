// SPDX-License-Identifier: MIT
#include "engine/catalogue.h"
#include "engine/odds_display.h"
#include "tests/app/app_on_sim.h"

namespace wheelwright::tests {
namespace {

using Options = AppOnSim;

// Drives the options screen of the simulated application through its buttons and compares what the
// controls show with the state, the count tables and the odds. The two parameterised suites bring
// the selection to a given label index and pool, then press one selector button:
// SelectorAtItsBound expects nothing but a click, SelectorStep a new count or a hidden boton_play.
// Label index 0 stands for 2/5, 1 for 3/5 and 2 for 4/5, and pools run from 7 to 59.
TEST_F(Options, TheFirstShowingShowsTheDefaultSelectionAndItsCount) {
    to_options();
    EXPECT_EQ(text(control::numeros), "7");
    EXPECT_EQ(text(control::garantia), "2/5");
    EXPECT_EQ(text(control::tickets), std::to_string(tickets_2_5[0]));
    EXPECT_TRUE(sim.visible(control::boton_play));
}

// A selector at its bound clicks and changes nothing.
struct bound_case {
    const char* name;
    int i_gar;
    int num;
    std::string_view button;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct; without it a failing case would be printed as raw bytes.
void PrintTo(const bound_case& c, std::ostream* out) {
    *out << c.name;
}

class SelectorAtItsBound : public AppOnSim, public ::testing::WithParamInterface<bound_case> {};

TEST_P(SelectorAtItsBound, ClicksAndChangesNothing) {
    to_options();
    select(GetParam().i_gar, GetParam().num);
    // The texts are copied before the press and compared after it, apart from the selection in the
    // state, so a step that moved one without the other would show.
    const std::string numeros = text(control::numeros), garantia = text(control::garantia),
                      count = text(control::tickets);
    // Counted after select, so clicks made on the way to the bound do not matter.
    const int clicks_before = clicks();
    EXPECT_TRUE(sim.press(GetParam().button));
    EXPECT_EQ(clicks(), clicks_before + 1);
    EXPECT_EQ(app.state().sel.i_gar, GetParam().i_gar);
    EXPECT_EQ(app.state().sel.num, GetParam().num);
    EXPECT_EQ(text(control::numeros), numeros);
    EXPECT_EQ(text(control::garantia), garantia);
    EXPECT_EQ(text(control::tickets), count);
}

// The row names become part of the test names, so they must be unique and keep to letters, digits
// and underscores. 4/5 is taken with a pool of 8 because above 30 it has no wheel.
INSTANTIATE_TEST_SUITE_P(Bounds, SelectorAtItsBound,
                         ::testing::Values(bound_case{"g_menos_at_2_of_5", 0, 12, control::g_menos},
                                           bound_case{"g_mas_at_4_of_5", 2, 8, control::g_mas},
                                           bound_case{"n_menos_at_7", 1, 7, control::n_menos},
                                           bound_case{"n_mas_at_59", 0, 59, control::n_mas}),
                         [](const auto& row) { return std::string(row.param.name); });

// Every selector step rewrites the odds and the prize table with the count; where 4/5 has no
// wheel, a line says why and the table is empty.
TEST_F(Options, TheOddsFollowTheSelectionUnderTheCount) {
    to_options();
    // A pool of 7 holds 21 of the 5,006,386 ways to draw five numbers from 59, which gives 1 in
    // 238,399. For one ticket, 262,621 of those draws match two or more, about 1 in 19.
    EXPECT_EQ(text(control::odds_pool), "All five drawn in your pool: 1 in 238,399");
    EXPECT_EQ(text(control::odds_match), "2 or more on one ticket: 1 in 19");
    select(2, 30);
    // Computed while the pool is still 30, since the press of n_mas below moves the selection on.
    const odds_lines at_30 = odds_display(app.state().sel);
    EXPECT_EQ(text(control::odds_pool), at_30.in_pool);
    EXPECT_EQ(text(control::odds_match), at_30.match);
    EXPECT_EQ(text(control::odds_prize_heading), at_30.prize_heading);
    EXPECT_EQ(text(control::odds_prizes[0]), at_30.prizes[0]);
    EXPECT_TRUE(text(control::odds_prizes[0]).starts_with("All 5 on one ticket: 1 in "));
    EXPECT_EQ(text(control::odds_prizes[1]), "");
    // The pool goes to 31, one past the last 4/5 wheel. The other lines must be cleared here, or
    // they would go on showing the odds for 30.
    sim.press(control::n_mas);
    EXPECT_EQ(text(control::odds_pool), "4/5 wheels go up to 30 numbers");
    EXPECT_EQ(text(control::odds_match), "");
    EXPECT_EQ(text(control::odds_prize_heading), "");
    EXPECT_EQ(text(control::odds_prizes[0]), "");
    // One label down is 3/5 with the same 31 numbers, which has a wheel, so the odds come back.
    sim.press(control::g_menos);
    EXPECT_EQ(text(control::odds_pool), odds_display(app.state().sel).in_pool);
    EXPECT_NE(text(control::odds_match), "");
}

// A step that moves the selection shows the count of the new selection, or, where no wheel
// exists (4/5 above 30), no count and no boton_play, which then takes no press.
struct step_case {
    const char* name;
    int i_gar;
    int num;
    std::string_view button;
    const char* label_after;
    int num_after;
    bool has_wheel_after;
};

void PrintTo(const step_case& c, std::ostream* out) {
    *out << c.name;
}

class SelectorStep : public AppOnSim, public ::testing::WithParamInterface<step_case> {};

TEST_P(SelectorStep, ShowsTheCountTablesEntryOrHidesPlay) {
    const step_case& c = GetParam();
    to_options();
    select(c.i_gar, c.num);
    ASSERT_TRUE(sim.press(c.button));
    EXPECT_EQ(text(control::garantia), c.label_after);
    EXPECT_EQ(text(control::numeros), std::to_string(c.num_after));
    // The count tables start at a pool of 7, so 7 is entry 0, 30 is entry 23 and 59 is entry 52.
    const auto entry = static_cast<std::size_t>(c.num_after - 7);
    const std::string_view label = c.label_after;
    // The case without a wheel is decided first, so no table is read for a pool that 4/5 does not
    // cover.
    const std::string expected = !c.has_wheel_after ? ""
                                 : label == "2/5"   ? std::to_string(tickets_2_5[entry])
                                 : label == "3/5"   ? std::to_string(tickets_3_5[entry])
                                                    : std::to_string(tickets_4_5[entry]);
    EXPECT_EQ(text(control::tickets), expected);
    EXPECT_EQ(sim.visible(control::boton_play), c.has_wheel_after);
    if (!c.has_wheel_after) {
        EXPECT_FALSE(sim.press(control::boton_play)) << "a hidden button takes no press";
        EXPECT_EQ(shown(), options_screen_number);
    }
}

// The rows cross the 4/5 limit of 30 from both sides by pool, and enter and leave the gap above it
// by label. Going down to 3/5 must bring the count and boton_play back, even at the largest pool.
INSTANTIATE_TEST_SUITE_P(
    Steps, SelectorStep,
    ::testing::Values(
        step_case{"four_of_five_past_30", 2, 30, control::n_mas, "4/5", 31, false},
        step_case{"four_of_five_back_to_30", 2, 31, control::n_menos, "4/5", 30, true},
        step_case{"three_of_five_up_to_four_at_45", 1, 45, control::g_mas, "4/5", 45, false},
        step_case{"four_of_five_down_to_three_at_45", 2, 45, control::g_menos, "3/5", 45, true},
        step_case{"four_of_five_down_to_three_at_59", 2, 59, control::g_menos, "3/5", 59, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Options, TheTitleScreenResetsTheSelectionWhateverItWas) {
    to_options();
    select(2, 20);
    // Back leads to the splash, and its 7 s lead on to the title. The state is read there, before
    // bp opens the options, so the reset has to be done by then.
    sim.key_down(key::back);
    sim.advance(7s);
    EXPECT_EQ(app.state().sel.label(), "2/5");
    EXPECT_EQ(app.state().sel.num, 7);
    EXPECT_TRUE(app.state().map.empty());
    sim.press(control::bp);
    EXPECT_EQ(text(control::numeros), "7");
    EXPECT_EQ(text(control::garantia), "2/5");
    EXPECT_TRUE(sim.visible(control::boton_play));
}

}  // namespace
}  // namespace wheelwright::tests
