// SPDX-License-Identifier: MIT
#include "platform/qt/audio/sink_sound.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/qt/audio/wav_sample.h"

namespace wheelwright::qtquick {

namespace {

// What a sink asks the server to hold. The server's default for a stream that asks for
// nothing is two seconds, and then it waits for most of that before it starts playing: a short
// sample written into such a stream is played late, in part or not at all.
constexpr int sink_buffer_microseconds = 30'000;

}  // namespace

// One sink, open from its making on, that plays one sample at a time.
class voice {
  public:
    voice(const QAudioDevice& device, const wav_sample& sample) : sink_(device, sample.format) {
        sink_.setBufferSize(sample.format.bytesForDuration(sink_buffer_microseconds));
        io_ = sink_.start();
    }

    // Nothing of an earlier play is still queued.
    bool silent() const { return !open() || sink_.bytesFree() >= sink_.bufferSize(); }

    void play(const QByteArray& frames) {
        if (!open()) io_ = sink_.start();  // closed by a stop, or by the server going away
        if (io_) io_->write(frames);
    }

    // The stream and all it holds go; a fresh one, empty, takes its place.
    void stop() {
        if (silent()) return;
        sink_.stop();
        io_ = sink_.start();
    }

  private:
    // The sink's device is the sink's own, and goes when the sink stops.
    bool open() const { return io_ && sink_.state() != QAudio::StoppedState; }

    QAudioSink sink_;
    QIODevice* io_ = nullptr;  // the sink's; null where the device cannot play
};

sink_instance::sink_instance(sink_sound& owner, wav_sample sample)
    : owner_(&owner), sample_(std::move(sample)), device_(QMediaDevices::defaultAudioOutput()) {
    owner_->live_.insert(this);
    if (!device_.isNull()) voices_.push_back(std::make_unique<voice>(device_, sample_));
}

sink_instance::~sink_instance() {
    if (owner_) owner_->live_.erase(this);
}

void sink_instance::play_by(std::chrono::steady_clock::time_point latest) {
    if (!owner_ || voices_.empty()) return;
    voice& free = free_voice();
    if (std::chrono::steady_clock::now() <= latest) free.play(sample_.frames);
}

void sink_instance::stop() {
    for (const auto& v : voices_)
        v->stop();
}

voice& sink_instance::free_voice() {
    for (const auto& v : voices_) {
        if (v->silent()) return *v;
    }
    if (voices_.size() < voice_limit) {
        voices_.push_back(std::make_unique<voice>(device_, sample_));
        return *voices_.back();
    }
    // All voices sound: the one that started first has the least left to play.
    std::rotate(voices_.begin(), voices_.begin() + 1, voices_.end());
    voices_.back()->stop();
    return *voices_.back();
}

sink_sound::~sink_sound() {
    for (sink_instance* instance : live_)
        instance->forget_owner();
}

std::unique_ptr<sound_instance> sink_sound::create_instance(std::string_view sample) {
    const QString path = QString::fromUtf8(sample.data(), static_cast<qsizetype>(sample.size()));
    return make_instance(read_wav(path));
}

std::unique_ptr<sink_instance> sink_sound::make_instance(wav_sample sample) {
    return std::make_unique<sink_instance>(*this, std::move(sample));
}

void sink_sound::stop_all() {
    for (sink_instance* instance : live_)
        instance->stop();
}

}  // namespace wheelwright::qtquick
