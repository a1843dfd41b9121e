// SPDX-License-Identifier: MIT
#pragma once

#include <QLibrary>
#include <QUrl>
#include <chrono>
#include <memory>

#include "platform/qt/audio/audio_output.h"
#include "platform/sound.h"

namespace wheelwright::qtquick {

// Samples stored as WAV files under one folder (of the resources, normally), played by the
// audio module (platform/qt/audio). The module, and with it Qt Multimedia and the audio
// libraries under it, loads when the first instance is made (on the title screen), not with
// the program; every instance loads its sample and opens its sink when it is made, not on the
// first press. Without the module or an audio device, plays are counted and nothing sounds.
class qt_sound final : public sound_output {
  public:
    explicit qt_sound(QUrl folder);
    ~qt_sound() override;

    std::unique_ptr<sound_instance> create_instance(std::string_view sample) override;
    void stop_all() override;

    // Ends the module's thread, waiting up to `patience`: false when it is stuck in a call to
    // the audio server (see audio_output::finish). True where no module was loaded.
    bool finish(std::chrono::milliseconds patience);

    // Plays asked for: a device without audio plays nothing, but the request still counts.
    int plays_requested() const { return tally_->plays; }
    int stops() const { return stops_; }
    // Samples loaded so far, one per instance, each when its instance is made.
    int samples_loaded() const { return samples_loaded_; }

    struct tally {
        int plays = 0;
    };

  private:
    sound_output* audio();

    QUrl folder_;
    QLibrary module_;
    std::unique_ptr<audio_output> audio_;  // opened with the first instance
    bool module_tried_ = false;
    std::shared_ptr<tally> tally_ = std::make_shared<tally>();
    int stops_ = 0;
    int samples_loaded_ = 0;
};

}  // namespace wheelwright::qtquick
