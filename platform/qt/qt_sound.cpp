// SPDX-License-Identifier: MIT
#include "platform/qt/qt_sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QtDebug>

#include "platform/qt/audio/audio_module.h"

namespace wheelwright::qtquick {

namespace {

// Counts each play, and passes it on to the module's instance where there is one. Holds the
// tally itself, so that it may outlive its output.
class counted_instance final : public sound_instance {
  public:
    counted_instance(std::shared_ptr<qt_sound::tally> tally, std::unique_ptr<sound_instance> played)
        : tally_(std::move(tally)), played_(std::move(played)) {}

    void play() override {
        ++tally_->plays;
        if (played_) played_->play();
    }

  private:
    std::shared_ptr<qt_sound::tally> tally_;
    std::unique_ptr<sound_instance> played_;
};

// Beside the program first (the build puts it there); then where the install puts it, relative
// to the program; then where the build wrote it, for the test programs elsewhere in the build;
// then by name, from the system's library path.
QStringList module_places() {
    const QString name = QStringLiteral("wheelwright_audio");
    const QDir program(QCoreApplication::applicationDirPath());
    QStringList places{program.filePath(name)};
#ifdef WHEELWRIGHT_AUDIO_MODULE_FROM_PROGRAM
    places << program.filePath(QStringLiteral(WHEELWRIGHT_AUDIO_MODULE_FROM_PROGRAM "/") + name);
#endif
#ifdef WHEELWRIGHT_AUDIO_MODULE
    places << QStringLiteral(WHEELWRIGHT_AUDIO_MODULE);
#endif
    places << name;
    return places;
}

QString resource_path(const QUrl& file) {
    return file.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + file.path()
                                                 : file.toLocalFile();
}

}  // namespace

qt_sound::qt_sound(QUrl folder) : folder_(std::move(folder)) {}

qt_sound::~qt_sound() = default;

std::unique_ptr<sound_instance> qt_sound::create_instance(std::string_view sample) {
    std::unique_ptr<sound_instance> played;
    if (sound_output* output = audio()) {
        const QString name =
            QString::fromUtf8(sample.data(), static_cast<qsizetype>(sample.size()));
        const QByteArray path =
            resource_path(folder_.resolved(QUrl(name + QStringLiteral(".wav")))).toUtf8();
        played = output->create_instance(
            std::string_view(path.constData(), static_cast<std::size_t>(path.size())));
        ++samples_loaded_;
    }
    return std::make_unique<counted_instance>(tally_, std::move(played));
}

void qt_sound::stop_all() {
    ++stops_;
    if (audio_) audio_->stop_all();
}

bool qt_sound::finish(std::chrono::milliseconds patience) {
    return !audio_ || audio_->finish(patience);
}

sound_output* qt_sound::audio() {
    if (module_tried_) return audio_.get();
    module_tried_ = true;
    for (const QString& place : module_places()) {
        module_.setFileName(place);
        if (auto* open =
                reinterpret_cast<wheelwright_open_audio_fn*>(module_.resolve(audio_module_entry))) {
            audio_.reset(open());
            return audio_.get();
        }
    }
    qWarning() << "no sound: the audio module did not load:" << module_.errorString();
    return nullptr;
}

}  // namespace wheelwright::qtquick
