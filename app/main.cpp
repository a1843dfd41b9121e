// SPDX-License-Identifier: MIT
#include <QFontDatabase>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <thread>

#include "app/qt_shell.h"
#include "platform/qt/clock_animation_driver.h"
#if defined(WHEELWRIGHT_HAS_DBUS)
#include "platform/qt/bus_connector.h"
#endif

namespace {
// What the audio thread gets to close its sinks and end once the window has gone.
constexpr std::chrono::milliseconds audio_thread_patience{300};

// The audio thread is stuck in a call to a sound server that does not answer (stopped, or gone
// while it waited). Nothing can take it out of that call, and the ordinary way out would
// destroy, under it, the objects it waits on: the run's objects and the audio libraries'
// static ones. Everything the run had to say is said by now, so the process ends here, with
// the run's status, after flushing what it printed.
[[noreturn]] void end_now(int status) {
    std::fflush(nullptr);
    std::quick_exit(status);
}

long long wall_clock_microseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}
// WHEELWRIGHT_IDLE_EXIT_SECONDS shortens the idle countdown for tests of the real program,
// which cannot wait fifteen minutes; only a number of seconds in (0, 900] counts.
void shorten_idle_exit_for_tests(wheelwright::app_lifecycle& lifecycle) {
    bool number = false;
    const double seconds = qEnvironmentVariable("WHEELWRIGHT_IDLE_EXIT_SECONDS").toDouble(&number);
    if (number && seconds > 0 && seconds <= wheelwright::lifecycle::idle_exit_seconds)
        lifecycle.set_idle_exit_seconds(seconds);
}

// The font database is read from the system's font configuration (fontconfig on a desktop, the
// font folder on Android), a fixed cost of a fifth of the time to the first frame that the first
// text would otherwise pay on this thread, after the layouts have loaded. Read on a thread of its
// own, it overlaps the loading of the layouts; the database is shared between threads, and a
// text that needs it sooner waits for it.
std::jthread read_fonts_ahead() {
    return std::jthread([] { QFontDatabase::families(); });
}

// A session bus that has not answered yet must not hold up the end, nor crash it.
void end_now_if_a_bus_is_on_the_way([[maybe_unused]] int status) {
#if defined(WHEELWRIGHT_HAS_DBUS)
    if (!wheelwright::qtquick::bus_connector::any_on_the_way()) return;
    std::fflush(nullptr);
    std::_Exit(status);
#endif
}

int run_the_app(QGuiApplication& application) {
    try {
        const auto adverts = wheelwright::qtquick::house_advert_settings::from(
            QGuiApplication::arguments(),
            QProcessEnvironment::systemEnvironment().value(QStringLiteral("WHEELWRIGHT_ADVERTS")));
        const auto shell_made = [&adverts] {
            const wheelwright::qtquick::render_loop_driver_refusal expected;
            return std::make_unique<wheelwright::qt_shell>(std::function<void()>{}, adverts);
        };
        const std::unique_ptr<wheelwright::qt_shell> made = shell_made();
        wheelwright::qt_shell& shell = *made;
        shorten_idle_exit_for_tests(shell.lifecycle());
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
        const int status = QGuiApplication::exec();
        if (!shell.qt_platform().sound().finish(audio_thread_patience)) end_now(status);
        return status;
    } catch (const std::exception& fault) {
        // Only a broken build gets here: the layouts did not load or lack a control.
        std::fprintf(stderr, "wheelwright: %s\n", fault.what());
        return 1;
    }
}
}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Wheelwright"));
    // The menu entry's name: Wayland's app id, by which a dock ties the window to its launcher.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.wheelwright.app"));
    // Before the first window, so that the render loop's own driver does not take its place.
    wheelwright::qtquick::clock_animation_driver animation_clock;
    animation_clock.install();
    std::jthread fonts = read_fonts_ahead();
    const int status = run_the_app(application);
    end_now_if_a_bus_is_on_the_way(status);
    return status;
}
