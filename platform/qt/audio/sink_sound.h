// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <set>

#include "platform/sound.h"

namespace wheelwright::qtquick {

class sink_instance;

// Samples played through audio sinks that stay open for the whole life of their instance. A
// play writes the whole sample, at once, into a sink that has nothing queued: the audio server
// has all of it before it starts, so it neither waits for more nor cuts it short, and nothing
// is opened, decoded or buffered on the press. A sink holds a few milliseconds of buffering
// of its own, whatever the server's default, so the sound starts at once.
class sink_sound final : public sound_output {
  public:
    sink_sound() = default;
    sink_sound(const sink_sound&) = delete;
    sink_sound& operator=(const sink_sound&) = delete;
    ~sink_sound() override;

    // sample: the path of a WAV file of 16-bit PCM (a resource path, normally).
    std::unique_ptr<sound_instance> create_instance(std::string_view sample) override;
    void stop_all() override;

  private:
    friend class sink_instance;
    std::set<sink_instance*> live_;
};

}  // namespace wheelwright::qtquick
