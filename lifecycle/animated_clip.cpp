// SPDX-License-Identifier: MIT
#include "lifecycle/animated_clip.h"

namespace wheelwright {

void animated_clip::advance() {
    if (!playing_) return;
    frame_ = frame_ < total_frames_ ? frame_ + 1 : 1;
    const auto script = scripts_.find(frame_);
    if (script != scripts_.end()) script->second();
}

void animated_clip::attach_frame_script(int frame, std::function<void()> script) {
    scripts_[frame] = std::move(script);
}

bool frame_ticks::due(long long playing_ms) {
    const long long passed = playing_ms * frames_per_second_ / 1000;
    if (passed <= ticks_passed_) return false;
    ticks_passed_ = passed;
    return true;
}

}  // namespace wheelwright
