// SPDX-License-Identifier: MIT
#pragma once

#include <QQmlComponent>
#include <QUrl>
#include <memory>
#include <set>

#include "platform/sound.h"

class QQmlEngine;

namespace wheelwright::qtquick {

class qt_sound_instance;

// Samples stored as WAV files under one folder (of the resources, normally), played by sound
// effects that the QML engine makes. Qt Multimedia and the audio libraries under it load with
// the first voice, when the first instance is made (on the title screen), and not with the
// program; every instance loads its sample when it is made, not on the first press.
class qt_sound final : public sound_output {
  public:
    qt_sound(QUrl folder, QQmlEngine& engine);
    ~qt_sound() override;

    std::unique_ptr<sound_instance> create_instance(std::string_view sample) override;
    void stop_all() override;

    // Plays asked for: a device without audio plays nothing, but the request still counts.
    int plays_requested() const { return plays_requested_; }
    int stops() const { return stops_; }
    // Voices made so far, over all instances.
    int voices() const { return voices_; }

  private:
    friend class qt_sound_instance;
    std::unique_ptr<QObject> make_voice(const QUrl& source);

    QUrl folder_;
    QQmlEngine& engine_;
    std::unique_ptr<QQmlComponent> voice_type_;  // made with the first voice
    std::set<qt_sound_instance*> live_;
    int plays_requested_ = 0;
    int stops_ = 0;
    int voices_ = 0;
};

}  // namespace wheelwright::qtquick
