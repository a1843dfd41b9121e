// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <memory>

#include "platform/qt/audio/audio_output.h"

namespace wheelwright::qtquick {

// Samples played through audio sinks (sink_sound) that are made, started, written and stopped
// on a thread of their own. The audio server's calls wait on the server without a limit, so a
// server that stops answering holds up that thread and nothing else: the caller posts each
// request and goes on. A play that the thread cannot take at once, because it has not yet
// served what came before, is dropped rather than queued, so a server that comes back plays
// the next press and not a burst of old ones.
class threaded_sound final : public audio_output {
  public:
    threaded_sound();
    threaded_sound(const threaded_sound&) = delete;
    threaded_sound& operator=(const threaded_sound&) = delete;
    ~threaded_sound() override;

    // sample: the path of a WAV file of 16-bit PCM, read here; its sinks open on the thread.
    std::unique_ptr<sound_instance> create_instance(std::string_view sample) override;
    void stop_all() override;
    bool finish(std::chrono::milliseconds patience) override;

    struct shared;

  private:
    std::shared_ptr<shared> shared_;
    bool finish_asked_ = false;
};

}  // namespace wheelwright::qtquick
