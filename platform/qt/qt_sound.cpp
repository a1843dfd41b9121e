// SPDX-License-Identifier: MIT
#include "platform/qt/qt_sound.h"

#include <QQmlEngine>
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace wheelwright::qtquick {

// A sound effect plays one playback at a time, so an instance keeps a few voices and gives each
// play the first one that is silent; clicks in quick succession then overlap.
class qt_sound_instance final : public sound_instance {
  public:
    static constexpr std::size_t voice_limit = 4;

    qt_sound_instance(qt_sound& owner, QUrl source) : owner_(&owner), source_(std::move(source)) {
        owner_->live_.insert(this);
        voices_.push_back(owner_->make_voice(source_));  // loads the sample now, not on a press
    }
    ~qt_sound_instance() override {
        if (owner_) owner_->live_.erase(this);
    }

    void play() override {
        if (!owner_) return;
        ++owner_->plays_requested_;
        QMetaObject::invokeMethod(&free_voice(), "play");
    }

    void stop() {
        for (const auto& voice : voices_)
            QMetaObject::invokeMethod(voice.get(), "stop");
    }

    void forget_owner() { owner_ = nullptr; }

  private:
    static bool playing(const QObject& voice) { return voice.property("playing").toBool(); }

    QObject& free_voice() {
        for (const auto& voice : voices_) {
            if (!playing(*voice)) return *voice;
        }
        if (voices_.size() < voice_limit) {
            voices_.push_back(owner_->make_voice(source_));
            return *voices_.back();
        }
        // All voices sound: the one that started first has the least left to play.
        std::rotate(voices_.begin(), voices_.begin() + 1, voices_.end());
        return *voices_.back();
    }

    qt_sound* owner_;
    QUrl source_;
    std::vector<std::unique_ptr<QObject>> voices_;
};

qt_sound::qt_sound(QUrl folder, QQmlEngine& engine) : folder_(std::move(folder)), engine_(engine) {}

qt_sound::~qt_sound() {
    for (qt_sound_instance* instance : live_)
        instance->forget_owner();
}

std::unique_ptr<sound_instance> qt_sound::create_instance(std::string_view sample) {
    const QString file = QString::fromUtf8(sample.data(), static_cast<qsizetype>(sample.size()));
    return std::make_unique<qt_sound_instance>(*this, folder_.resolved(QUrl(file + ".wav")));
}

void qt_sound::stop_all() {
    ++stops_;
    for (qt_sound_instance* instance : live_)
        instance->stop();
}

// The first voice loads the voice's type, and with it Qt Multimedia.
std::unique_ptr<QObject> qt_sound::make_voice(const QUrl& source) {
    if (!voice_type_) {
        voice_type_ = std::make_unique<QQmlComponent>(
            &engine_, QUrl(QStringLiteral("qrc:/Wheelwright/Audio/Voice.qml")));
    }
    std::unique_ptr<QObject> voice(voice_type_->create());
    // Only a broken build gets here: the voice's layout or Qt Multimedia's QML module is missing.
    if (!voice)
        throw std::runtime_error("no sound effect: " + voice_type_->errorString().toStdString());
    voice->setProperty("source", source);
    ++voices_;
    return voice;
}

}  // namespace wheelwright::qtquick
