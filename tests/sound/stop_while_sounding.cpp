// SPDX-License-Identifier: MIT
// Plays the sample through the audio module's output, stops every sound 10 ms into it, and
// plays it once more half a second later, printing the steady clock (seconds) of each step for
// hear_stop.py to hold against the recording. Usage: stop-while-sounding SAMPLE.wav
#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <memory>

#include "platform/qt/audio/sink_sound.h"

namespace {

void stamp(const char* step) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%s %.6f\n", step, std::chrono::duration<double>(now).count());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: stop-while-sounding SAMPLE.wav\n");
        return 2;
    }
    wheelwright::qtquick::sink_sound output;
    const std::unique_ptr<wheelwright::sound_instance> click = output.create_instance(argv[1]);
    const auto at = [&](int ms, auto step) { QTimer::singleShot(ms, &app, step); };
    at(500, [&] {
        stamp("play");
        click->play();
        QTimer::singleShot(10, &app, [&] {
            stamp("stop");
            output.stop_all();
        });
    });
    at(1000, [&] {
        stamp("play");
        click->play();
    });
    at(1500, [&] { QCoreApplication::quit(); });
    return app.exec();
}
