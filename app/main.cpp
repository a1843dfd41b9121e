// SPDX-License-Identifier: MIT
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <chrono>
#include <cstdio>
#include <exception>

#include "app/qt_shell.h"

namespace {
long long wall_clock_microseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Wheelwright"));
    try {
        const auto adverts = wheelwright::qtquick::house_advert_settings::from(
            QGuiApplication::arguments(),
            QProcessEnvironment::systemEnvironment().value(QStringLiteral("WHEELWRIGHT_ADVERTS")));
        wheelwright::qt_shell shell({}, adverts);
        // For the start-up benchmark: the run tells when its first frame was on screen (wall
        // clock, in microseconds), before the screens behind the splash are built, and ends.
        if (QGuiApplication::arguments().contains(QStringLiteral("--quit-after-first-frame"))) {
            QObject::connect(
                &shell.window(), &QQuickWindow::frameSwapped, &application,
                [&application] {
                    std::printf("first frame %lld\n", wall_clock_microseconds());
                    std::fflush(stdout);
                    QMetaObject::invokeMethod(&application, &QGuiApplication::quit,
                                              Qt::QueuedConnection);
                },
                static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
        }
        shell.start_on_first_frame();
        return QGuiApplication::exec();
    } catch (const std::exception& fault) {
        // Only a broken build gets here: the layouts did not load or lack a control.
        std::fprintf(stderr, "wheelwright: %s\n", fault.what());
        return 1;
    }
}
