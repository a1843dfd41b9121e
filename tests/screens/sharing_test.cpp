// SPDX-License-Identifier: MIT
// The share control on the results, on a simulated sim.
#include "engine/share_text.h"
#include "tests/screens/on_results.h"

namespace wheelwright::tests {
namespace {

using Sharing = OnResults;

// The whole wheel, from any page, with a click; the desktop says so for a moment.
TEST_F(Sharing, HandsOverEveryTicketAndNotesTheCopyForAMoment) {
    results_of(1, 20);
    sim.press(control::bde);
    const int clicks_before = clicks();
    ASSERT_TRUE(sim.press(control::bshare));
    EXPECT_EQ(clicks(), clicks_before + 1);
    ASSERT_EQ(sim.sharing().shared().size(), 1u);
    const auto& state = app.state();
    EXPECT_EQ(sim.sharing().shared()[0], share_text("3/5", 20, state.map, state.nos));
    EXPECT_EQ(text(control::share_status), "All 32 tickets are copied to the clipboard");
    EXPECT_EQ(page_number(), 2) << "sharing leaves the page alone";

    sim.advance(share_note_time - 10ms);
    sim.press(control::bshare);  // a second copy keeps the note its whole time
    sim.advance(share_note_time - 10ms);
    EXPECT_EQ(text(control::share_status), "All 32 tickets are copied to the clipboard");
    sim.advance(10ms);
    EXPECT_EQ(text(control::share_status), "");
}

TEST_F(Sharing, AShareSheetSpeaksForItself) {
    sim.sharing().act_as(share_outcome::share_sheet_opened);
    results_of(0, 9);
    const int clicks_before = clicks();
    sim.press(control::bshare);
    EXPECT_EQ(clicks(), clicks_before + 1);
    EXPECT_EQ(sim.sharing().shared().size(), 1u);
    EXPECT_EQ(text(control::share_status), "");
}

TEST_F(Sharing, TheNoteDoesNotOutstayTheResults) {
    results_of(0, 9);
    sim.press(control::bshare);
    sim.press(control::bmenu);
    sim.press(control::boton_play);
    EXPECT_EQ(text(control::share_status), "");
}

}  // namespace
}  // namespace wheelwright::tests
