// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <map>

namespace wheelwright {

// A clip of numbered frames, counted from 1, that plays from its first frame one frame per
// frame tick and loops after its last, as a timeline does. A script attached to a frame runs
// each time playback arrives on it. Its artwork belongs to the layout that places it.
class animated_clip {
  public:
    explicit animated_clip(int total_frames) : total_frames_(total_frames) {}
    virtual ~animated_clip() = default;

    // One frame tick: nothing while stopped.
    void advance();
    void stop() { playing_ = false; }

    int current_frame() const { return frame_; }
    int total_frames() const { return total_frames_; }
    bool playing() const { return playing_; }

  protected:
    void attach_frame_script(int frame, std::function<void()> script);

  private:
    int total_frames_;
    int frame_ = 1;
    bool playing_ = true;
    std::map<int, std::function<void()>> scripts_;
};

// Which frame ticks fall due as playback time goes on: one every 1/frames_per_second s.
// A loop that was held up for several ticks delivers one tick when it runs again, so playback
// drops the frames it missed rather than racing through them.
class frame_ticks {
  public:
    explicit frame_ticks(int frames_per_second) : frames_per_second_(frames_per_second) {}

    // Whether a tick falls due by `playing_ms` of playback since the clip started.
    bool due(long long playing_ms);

  private:
    int frames_per_second_;
    long long ticks_passed_ = 0;
};

}  // namespace wheelwright
