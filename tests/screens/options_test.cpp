// SPDX-License-Identifier: MIT
#include "engine/catalogue.h"
#include "tests/app/app_on_sim.h"

namespace wheelwright::tests {
namespace {

using Options = AppOnSim;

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

class SelectorAtItsBound : public AppOnSim, public ::testing::WithParamInterface<bound_case> {};

TEST_P(SelectorAtItsBound, ClicksAndChangesNothing) {
    to_options();
    select(GetParam().i_gar, GetParam().num);
    const std::string numeros = text(control::numeros), garantia = text(control::garantia),
                      count = text(control::tickets);
    const int clicks_before = clicks();
    EXPECT_TRUE(sim.press(GetParam().button));
    EXPECT_EQ(clicks(), clicks_before + 1);
    EXPECT_EQ(app.state().sel.i_gar, GetParam().i_gar);
    EXPECT_EQ(app.state().sel.num, GetParam().num);
    EXPECT_EQ(text(control::numeros), numeros);
    EXPECT_EQ(text(control::garantia), garantia);
    EXPECT_EQ(text(control::tickets), count);
}

INSTANTIATE_TEST_SUITE_P(Bounds, SelectorAtItsBound,
                         ::testing::Values(bound_case{"g_menos_at_2_of_5", 0, 12, control::g_menos},
                                           bound_case{"g_mas_at_4_of_5", 2, 8, control::g_mas},
                                           bound_case{"n_menos_at_7", 1, 7, control::n_menos},
                                           bound_case{"n_mas_at_59", 0, 59, control::n_mas}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Options, FourOfFiveAboveThirtyHidesPlayAndBackAtThirtyRestoresIt) {
    to_options();
    select(2, 30);
    EXPECT_EQ(text(control::tickets), std::to_string(tickets_4_5.back()));
    EXPECT_TRUE(sim.visible(control::boton_play));
    sim.press(control::n_mas);
    EXPECT_EQ(text(control::tickets), "");
    EXPECT_FALSE(sim.visible(control::boton_play));
    EXPECT_FALSE(sim.press(control::boton_play)) << "a hidden button takes no press";
    EXPECT_EQ(shown(), options_screen_number);
    sim.press(control::n_menos);
    EXPECT_EQ(text(control::tickets), std::to_string(tickets_4_5.back()));
    EXPECT_TRUE(sim.visible(control::boton_play));
}

TEST_F(Options, StepsOfTheGuaranteeFollowTheCountTables) {
    to_options();
    select(1, 45);
    sim.press(control::g_mas);
    EXPECT_EQ(text(control::garantia), "4/5");
    EXPECT_EQ(text(control::tickets), "");
    EXPECT_FALSE(sim.visible(control::boton_play));
    sim.press(control::g_menos);
    EXPECT_EQ(text(control::tickets), std::to_string(tickets_3_5[38]));
    EXPECT_TRUE(sim.visible(control::boton_play));
    select(2, 59);
    sim.press(control::g_menos);
    EXPECT_EQ(text(control::tickets), std::to_string(tickets_3_5.back()));
    EXPECT_TRUE(sim.visible(control::boton_play));
}

TEST_F(Options, TheTitleScreenResetsTheSelectionWhateverItWas) {
    to_options();
    select(2, 20);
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
