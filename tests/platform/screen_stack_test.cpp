// SPDX-License-Identifier: MIT
#include "platform/screen_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wheelwright {
namespace {

// Four screens whose entries write down that they ran; only those listed halt.
class ScreenStack : public ::testing::Test {
  protected:
    // Must run before start, since start runs the first entry. The list names the screens that
    // halt: {3} lets entries 1 and 2 run through and makes 3 stop.
    void attach(std::vector<int> halting) {
        for (int n = 1; n <= 4; ++n) {
            const bool halts = std::find(halting.begin(), halting.end(), n) != halting.end();
            // halts is copied into the entry because halting is gone by the time the entry runs.
            screens.attach_screen(n, labels[n - 1], [this, n, halts] {
                entries.push_back(n);
                if (halts) screens.halt();
            });
        }
    }

    // Both records are declared ahead of screens, whose callbacks write to them.
    std::vector<int> presented;
    std::vector<int> entries;
    const std::vector<std::string> labels{"intro", "", "opciones", "generar"};
    screen_stack screens{4, [this](int n) { presented.push_back(n); }};
};

TEST_F(ScreenStack, StartShowsTheFirstScreenAndRunsItsEntry) {
    attach({1, 2, 3, 4});
    screens.start();
    EXPECT_EQ(screens.shown(), 1);
    EXPECT_EQ(entries, std::vector<int>{1});
}

TEST_F(ScreenStack, AScreenShownByItsLabelRunsItsEntry) {
    attach({1, 2, 3, 4});
    screens.start();
    screens.show("generar", run_mode::halted);
    EXPECT_EQ(screens.shown(), 4);
    EXPECT_EQ(entries, (std::vector<int>{1, 4}));
}

TEST_F(ScreenStack, AskingForTheScreenShownChangesNothing) {
    attach({1, 2, 3, 4});
    screens.start();
    screens.show("intro", run_mode::halted);
    // Here run_mode::running_on makes no difference either: a repeat request neither runs the
    // entry again nor moves on to screen 2.
    screens.show(1, run_mode::running_on);
    EXPECT_EQ(entries, std::vector<int>{1});
    EXPECT_EQ(presented, std::vector<int>{1});
}

TEST_F(ScreenStack, ARunningSequenceMovesOnUntilAnEntryHalts) {
    attach({3});
    screens.start();
    EXPECT_EQ(screens.shown(), 3);
    EXPECT_EQ(entries, (std::vector<int>{1, 2, 3}));
}

TEST_F(ScreenStack, AHaltedShowStaysEvenWhereTheEntryDoesNotHalt) {
    attach({1});
    screens.start();
    // Entry 2 never calls halt, so under start the sequence would go on to 3; the mode given to
    // show holds it at 2.
    screens.show(2, run_mode::halted);
    EXPECT_EQ(screens.shown(), 2);
}

TEST_F(ScreenStack, TheLastScreenHasNoneToMoveOnTo) {
    // With no entry halting, the sequence runs through all four and stops at 4 without an error.
    attach({});
    screens.start();
    EXPECT_EQ(screens.shown(), 4);
    EXPECT_EQ(entries, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(ScreenStack, UnknownScreensAreAFaultOfTheProgram) {
    attach({1, 2, 3, 4});
    EXPECT_THROW(screens.show(5, run_mode::halted), std::out_of_range);
    EXPECT_THROW(screens.show("nowhere", run_mode::halted), std::out_of_range);
    EXPECT_THROW(screens.show("", run_mode::halted), std::out_of_range);
}

}  // namespace
}  // namespace wheelwright
