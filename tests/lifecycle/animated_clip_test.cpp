// SPDX-License-Identifier: MIT
#include "lifecycle/animated_clip.h"

#include <gtest/gtest.h>

#include <vector>

namespace wheelwright {
namespace {

// Checks a five-frame clip, whose advance() runs the script of the frame it reaches, and the ticks
// that tell from a clock reading in milliseconds whether a frame is due.
class five_frames final : public animated_clip {
  public:
    five_frames() : animated_clip(5) {
        attach_frame_script(3, [this] { arrivals.push_back(current_frame()); });
    }
    std::vector<int> arrivals;
};

TEST(AnimatedClip, PlaysFromFrameOneLoopsAfterTheLastAndRunsAFrameScriptOnEachArrival) {
    five_frames clip;
    EXPECT_EQ(clip.current_frame(), 1);
    // Seven advances from frame 1 pass 2, 3, 4, 5, 1, 2 and 3, so frame 3 is reached twice.
    for (int i = 0; i < 7; ++i)
        clip.advance();
    EXPECT_EQ(clip.current_frame(), 3);
    EXPECT_EQ(clip.arrivals, (std::vector<int>{3, 3}));
    clip.stop();
    clip.advance();
    EXPECT_EQ(clip.current_frame(), 3) << "a stopped clip stays on its frame";
}

TEST(FrameTicks, FallDueAtTheFrameRateAndDropWhatAHeldUpLoopMissed) {
    frame_ticks ticks(30);
    EXPECT_FALSE(ticks.due(0));
    EXPECT_FALSE(ticks.due(33));
    // At 30 frames a second the ticks fall at 33.3 and 66.7 ms, hence 34 and 67.
    EXPECT_TRUE(ticks.due(34));
    EXPECT_FALSE(ticks.due(50));
    EXPECT_TRUE(ticks.due(67));
    EXPECT_TRUE(ticks.due(5000)) << "one tick, however many were missed";
    EXPECT_FALSE(ticks.due(5010));
    EXPECT_TRUE(ticks.due(5034));
}

}  // namespace
}  // namespace wheelwright
