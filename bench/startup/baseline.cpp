// SPDX-License-Identifier: MIT
// The yardstick for the app's start-up: the smallest Qt Quick program (one window, one Text),
// built with the same flags. Like the app, it tells when its first frame was on screen (wall
// clock, in microseconds), and with --quit-after-first-frame it ends there; without, it stays up
// until it is stopped, as the app does.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window { width: 360; height: 640; visible: true; Text { text: "Wheelwright" } }
    )");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window) return 1;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &application,
        [&application] {
            using namespace std::chrono;
            const auto now = duration_cast<microseconds>(system_clock::now().time_since_epoch());
            std::printf("first frame %lld\n", static_cast<long long>(now.count()));
            std::fflush(stdout);
            if (QGuiApplication::arguments().contains(QStringLiteral("--quit-after-first-frame")))
                QMetaObject::invokeMethod(&application, &QGuiApplication::quit,
                                          Qt::QueuedConnection);
        },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    return QGuiApplication::exec();
}
