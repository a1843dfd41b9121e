// SPDX-License-Identifier: MIT
#pragma once

#include <QAudioDevice>
#include <chrono>
#include <memory>
#include <set>
#include <vector>

#include "platform/qt/audio/wav_sample.h"
#include "platform/sound.h"

namespace wheelwright::qtquick {

class sink_instance;
class voice;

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

    std::unique_ptr<sink_instance> make_instance(wav_sample sample);

  private:
    friend class sink_instance;
    std::set<sink_instance*> live_;
};

}  // namespace wheelwright::qtquick

namespace wheelwright::qtquick {

// Plays beside any playback still sounding: each play takes a silent voice, so clicks in quick
// succession overlap, mixed by the audio server. Made, played and destroyed on one thread.
class sink_instance final : public sound_instance {
  public:
    static constexpr std::size_t voice_limit = 4;

    sink_instance(sink_sound& owner, wav_sample sample);
    sink_instance(const sink_instance&) = delete;
    sink_instance& operator=(const sink_instance&) = delete;
    ~sink_instance() override;

    void play() override { play_by(std::chrono::steady_clock::time_point::max()); }
    // Plays unless finding a free voice took it past `latest`: a click heard long after its
    // press is worse than none.
    void play_by(std::chrono::steady_clock::time_point latest);
    void stop();
    void forget_owner() { owner_ = nullptr; }

  private:
    voice& free_voice();

    sink_sound* owner_;
    wav_sample sample_;
    QAudioDevice device_;
    std::vector<std::unique_ptr<voice>> voices_;
};

}  // namespace wheelwright::qtquick
