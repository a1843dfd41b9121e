// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>

#include "platform/sound.h"

namespace wheelwright::qtquick {

// The audio module's output, served by a thread of its own that may be stuck for as long as
// the sound server does not answer.
class audio_output : public sound_output {
  public:
    // Asks the thread to close its sinks and end, and waits up to `patience` for it: true once
    // it has ended. False while it is stuck in a call to the server: it is then left to itself,
    // with all it holds, and the process ought to end without its static destructors, which
    // would pull the audio libraries from under that call.
    virtual bool finish(std::chrono::milliseconds patience) = 0;
};

}  // namespace wheelwright::qtquick
