// SPDX-License-Identifier: MIT
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QQuickItem>
#include <QTest>
#include <chrono>
#include <memory>

#if defined(WHEELWRIGHT_HAS_DBUS)
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#endif

#include "app/qt_shell.h"
#include "contract/control_names.h"
#include "contract/screen_table.h"
#include "lifecycle/lifecycle_constants.h"
#include "lifecycle/qt/clip_item.h"
#include "tests/qt/manual_animation_driver.h"

using namespace wheelwright;
using wheelwright::tests::manual_animation_driver;

namespace {
const QUrl clip_layout(QStringLiteral("qrc:/WheelwrightTests/ClipMain.qml"));

// Width left after away_ms of a countdown that shrinks the bar evenly: 300 s of 900 leave 1 - 1/3,
// two thirds of the full width, and 899 s leave 1/900 of it. The cast keeps the division from
// dropping its fraction. Meant for times before the end; beyond it the result would be negative.
double width_after(qint64 away_ms) {
    return lifecycle::exit_bar_full_width *
           (1.0 - static_cast<double>(away_ms) / (lifecycle::idle_exit_seconds * 1000));
}

// The way this machine offers to keep the screen on: a screensaver on the session bus, or none.
qtquick::keep_awake_path path_on_this_machine() {
#if defined(WHEELWRIGHT_HAS_DBUS)
    // The interface is null when there is no session bus, hence the check before asking it.
    // Without a bus, without the service or in a build without D-Bus the answer is none.
    const QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (bus && bus->isServiceRegistered(QStringLiteral("org.freedesktop.ScreenSaver")).value())
        return qtquick::keep_awake_path::screensaver_inhibit;
#endif
    return qtquick::keep_awake_path::none;
}

// Playback time for the clip's 80 frame advances at 30 frames a second, and a little less.
constexpr qint64 clip_arming_ms = 2700;
// 80 advances at 30 a second take 2667 ms, which lies between the two times; 2600 ms are worth 78
// advances.
constexpr qint64 clip_short_of_arming_ms = 2600;
}  // namespace

// The application on the real layouts, offscreen. Activation and deactivation go through the
// Qt platform's services; the clock that counts suspended time is the animation driver's time
// plus whatever the test lets pass with the event loop frozen.
class QtLifecycle : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();

    void a_return_before_the_end_leaves_the_bar_where_the_time_put_it_data();
    void a_return_before_the_end_leaves_the_bar_where_the_time_put_it();
    void a_return_after_the_end_comes_too_late_data();
    void a_return_after_the_end_comes_too_late();
    void a_second_deactivation_starts_a_full_countdown_again();
    void an_activation_with_no_countdown_only_keeps_the_device_awake();
    void a_start_in_front_counts_as_an_activation_data();
    void a_start_in_front_counts_as_an_activation();
    void leaving_the_front_stops_the_click_and_coming_back_does_not_resume_it();
    void a_second_splash_registers_nothing_again();
    void a_foreign_handler_registered_first_keeps_ours_of_its_kind_out_data();
    void a_foreign_handler_registered_first_keeps_ours_of_its_kind_out();
    void the_exit_bar_is_drawn_over_the_screen_while_it_counts_down();
    void the_shipped_layouts_place_no_clip();
    void a_clip_that_never_reaches_frame_81_changes_nothing();
    void an_armed_clip_ends_the_app_on_the_events_of_its_architecture_data();
    void an_armed_clip_ends_the_app_on_the_events_of_its_architecture();

  private:
    void boot(const QUrl& layout = QUrl(QStringLiteral("qrc:/Wheelwright/Screens/Main.qml")));
    // The platform reports the application in front once it has started, as a phone does.
    void to_title() {
        // The start comes first, so that the splash has registered its handlers by the time the
        // activation is delivered.
        shell->start();
        come_back();
        driver.step(7100);
    }
    void leave() { services().set_application_state(Qt::ApplicationSuspended); }
    void come_back() { services().set_application_state(Qt::ApplicationActive); }
    // Moves the clock alone: no frame advances and no event is handled, so the application can
    // notice the lost time only at the next event it gets.
    void freeze(qint64 ms) { frozen_ms += ms; }
    double bar() const { return item(control::barra_para_salir)->width(); }
    // How many animations are running on the exit bar: one while a countdown runs, none once it is
    // stopped, two if a handler had been registered twice.
    std::size_t countdowns() {
        return shell->qt_platform().animation().running_on(
            shell->qt_platform().controls().object_named(control::barra_para_salir));
    }
    qtquick::qt_services& services() { return shell->qt_platform().services(); }
    // Returns null for a name the layout does not hold. The bar and the presses use the result
    // directly, so they need a name that exists.
    QQuickItem* item(std::string_view name) const {
        return shell->window().findChild<QQuickItem*>(
            QString::fromUtf8(name.data(), qsizetype(name.size())));
    }
    void key(int qt_key) {
        QKeyEvent down(QEvent::KeyPress, qt_key, Qt::NoModifier);
        QCoreApplication::sendEvent(&shell->window(), &down);
        QKeyEvent up(QEvent::KeyRelease, qt_key, Qt::NoModifier);
        QCoreApplication::sendEvent(&shell->window(), &up);
    }
    void press(std::string_view name) {
        QQuickItem* target = item(name);
        const QPoint at =
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mousePress(&shell->window(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(&shell->window(), Qt::LeftButton, {}, at);
    }

    // Declared before the shell and so destroyed after it; the clock given to the shell reads this
    // driver.
    manual_animation_driver driver;
    std::unique_ptr<qt_shell> shell;
    // Grows over the whole run, as the driver's time does; boot() sets neither back. The tests go
    // by differences in time, so the starting value does not matter.
    qint64 frozen_ms = 0;
    bool ended = false;
};

void QtLifecycle::initTestCase() {
    driver.install();
    driver.keep_running();
}

// The application starts behind, whatever the offscreen window's focus says, so that each
// test's first activation is delivered.
void QtLifecycle::boot(const QUrl& layout) {
    ended = false;
    // Without house adverts nothing covers the screens, and a press reaches its button. The end
    // callback only sets a flag, so a test can go on checking after the application has ended.
    shell = std::make_unique<qt_shell>([this] { ended = true; },
                                       qtquick::house_advert_settings::none(), layout);
    // Driver time and frozen time are added up, so a countdown sees the same 300 s whether they
    // were stepped in frames or passed in one jump.
    shell->qt_platform().animation().set_clock(
        [this] { return std::chrono::milliseconds(driver.elapsed() + frozen_ms); });
    QVERIFY(QTest::qWaitForWindowExposed(&shell->window()));
    leave();
}

void QtLifecycle::cleanup() {
    shell.reset();
    QCoreApplication::processEvents();
}

void QtLifecycle::a_return_before_the_end_leaves_the_bar_where_the_time_put_it_data() {
    QTest::addColumn<qint64>("away_ms");
    QTest::addColumn<bool>("frozen");
    // Each time away comes twice, once in frames and once frozen, and must leave the same bar both
    // ways.
    QTest::newRow("back after 300 s leaves two thirds of the bar") << qint64(300000) << false;
    QTest::newRow("back after 899 s leaves a sliver") << qint64(899000) << false;
    QTest::newRow("back after 300 s frozen in the background") << qint64(300000) << true;
    QTest::newRow("back after 899 s frozen in the background") << qint64(899000) << true;
}

void QtLifecycle::a_return_before_the_end_leaves_the_bar_where_the_time_put_it() {
    QFETCH(qint64, away_ms);
    QFETCH(bool, frozen);
    boot();
    to_title();
    leave();
    // Leaving sets the bar to its full width before any time has passed.
    QCOMPARE(bar(), lifecycle::exit_bar_full_width);
    if (frozen)
        freeze(away_ms);
    else
        driver.step(away_ms);
    come_back();
    QVERIFY(!ended);
    QCOMPARE(countdowns(), std::size_t(0));
    QVERIFY(qAbs(bar() - width_after(away_ms)) < 1e-6);
    // Another 20 s show that the countdown was stopped and not just hidden: after 899 s away they
    // would carry it past 900 s and end the application.
    driver.step(20000);
    QVERIFY(qAbs(bar() - width_after(away_ms)) < 1e-6);
    QVERIFY(!ended);
}

void QtLifecycle::a_return_after_the_end_comes_too_late_data() {
    QTest::addColumn<qint64>("away_ms");
    QTest::addColumn<bool>("frozen");
    // Exactly 900 s already counts as too late; the rows of the test before stop one second short
    // of it.
    QTest::newRow("900 s with the event loop running") << qint64(900000) << false;
    QTest::newRow("900 s frozen in the background") << qint64(900000) << true;
    QTest::newRow("an hour frozen in the background") << qint64(3600000) << true;
}

void QtLifecycle::a_return_after_the_end_comes_too_late() {
    QFETCH(qint64, away_ms);
    QFETCH(bool, frozen);
    boot();
    to_title();
    leave();
    if (frozen) {
        // The clock has passed the end, but no code has run to see it; the return below has to
        // find that out.
        freeze(away_ms);
        QVERIFY2(!ended, "nothing runs while the loop is frozen");
    } else {
        // Stops one frame short, at 899984 ms, so that the last 16 ms pin the end to the frame on
        // which 900 s are reached.
        driver.step(away_ms - 16);
        QVERIFY(!ended);
        driver.step(16);
        QVERIFY(ended);
    }
    // Taken before the return: an activation that comes too late must not ask to keep the device
    // awake.
    const int requests = services().keep_awake_requests();
    come_back();
    QVERIFY(ended);
    QCOMPARE(bar(), 0.0);
    QCOMPARE(services().keep_awake_requests(), requests);
}

void QtLifecycle::a_second_deactivation_starts_a_full_countdown_again() {
    boot();
    to_title();
    leave();
    driver.step(600000);
    come_back();
    leave();
    QCOMPARE(bar(), lifecycle::exit_bar_full_width);
    // 600 s and 600 s make 1200, more than one countdown of 900 s. Still running here, with a
    // third of the bar left, means that the second one started from the full time.
    freeze(600000);
    come_back();
    QVERIFY2(!ended, "the first countdown would have run out by now");
    QVERIFY(qAbs(bar() - width_after(600000)) < 1e-6);
    leave();
    leave();  // no change of state: nothing is delivered
    freeze(900000);
    come_back();
    QVERIFY(ended);
}

void QtLifecycle::an_activation_with_no_countdown_only_keeps_the_device_awake() {
    boot();
    shell->start();
    // The leave() in boot() came before any handler was registered, so no countdown is running and
    // the bar still has the width the layout gave it. The activation must not touch it.
    const double layout_width = bar();
    come_back();
    come_back();  // no change of state: nothing is delivered
    QCOMPARE(services().keep_awake_requests(), 1);
    QCOMPARE(bar(), layout_width);
    QCOMPARE(countdowns(), std::size_t(0));
    QCOMPARE(services().keep_awake_path_taken(), path_on_this_machine());
}

void QtLifecycle::a_start_in_front_counts_as_an_activation_data() {
    QTest::addColumn<bool>("in_front");
    QTest::newRow("in front before the splash registers: reported once, after it") << true;
    QTest::newRow("behind at the start: nothing until the application comes to the front") << false;
}

void QtLifecycle::a_start_in_front_counts_as_an_activation() {
    QFETCH(bool, in_front);
    boot();
    // No handler is registered yet at this point, so this change of state has to be kept until the
    // splash has registered.
    if (in_front) come_back();
    shell->start();
    QCOMPARE(services().keep_awake_requests(), 0);  // not within the splash entry
    // The stored activation is delivered from the event loop, after start() has returned.
    QCoreApplication::processEvents();
    QCOMPARE(services().keep_awake_requests(), in_front ? 1 : 0);
    // One more round trip adds one request in both rows, so the activation at the start was
    // counted once and not repeated.
    leave();
    come_back();
    QCoreApplication::processEvents();
    QCOMPARE(services().keep_awake_requests(), in_front ? 2 : 1);
}

void QtLifecycle::leaving_the_front_stops_the_click_and_coming_back_does_not_resume_it() {
    boot();
    to_title();
    press(control::bp);
    QCOMPARE(shell->qt_platform().sound().plays_requested(), 1);
    leave();
    // The leave() in boot() is not in this count, because it came before the handlers were
    // registered.
    QCOMPARE(shell->qt_platform().sound().stops(), 1);
    come_back();
    QCOMPARE(shell->qt_platform().sound().plays_requested(), 1);
    QCOMPARE(shell->qt_platform().sound().stops(), 1);
}

void QtLifecycle::a_second_splash_registers_nothing_again() {
    boot();
    to_title();
    // Back on the title shows the splash a second time, which goes through its entry again.
    key(Qt::Key_Back);
    QCOMPARE(shell->qt_platform().screens().shown(), splash_screen_number);
    driver.step(7100);
    const int requests = services().keep_awake_requests();
    leave();
    // With handlers registered twice, this one leave would stop the sound twice and start two
    // countdowns.
    QCOMPARE(shell->qt_platform().sound().stops(), 1);
    QCOMPARE(countdowns(), std::size_t(1));
    come_back();
    QCOMPARE(services().keep_awake_requests(), requests + 1);
}

void QtLifecycle::a_foreign_handler_registered_first_keeps_ours_of_its_kind_out_data() {
    QTest::addColumn<bool>("activation");
    QTest::newRow("an activation handler keeps handleActivate out") << true;
    QTest::newRow("a deactivation handler keeps handleDeactivate out") << false;
}

void QtLifecycle::a_foreign_handler_registered_first_keeps_ours_of_its_kind_out() {
    QFETCH(bool, activation);
    boot();
    int foreign_runs = 0;
    // Registered before start(), so it stands there first when the splash comes to register its
    // own handler of the same kind.
    services().add_handler(activation ? app_event_kind::activate : app_event_kind::deactivate,
                           {&foreign_runs, "foreign"}, [&](app_event&) { ++foreign_runs; },
                           holding::strong, {});
    to_title();  // the first activation
    leave();
    come_back();
    // Two activations, in to_title() and after the leave, but a single deactivation.
    QCOMPARE(foreign_runs, activation ? 2 : 1);
    QCOMPARE(services().keep_awake_requests(), activation ? 0 : 2);
    QCOMPARE(shell->qt_platform().sound().stops(), activation ? 1 : 0);
    // With our activation handler kept out, nothing stops the countdown, and as no time passes the
    // bar stays full. With our deactivation handler kept out, no countdown starts and the bar
    // keeps its layout width of zero.
    QCOMPARE(bar(), activation ? lifecycle::exit_bar_full_width : 0.0);
}

// The top rows of the window take the bar's colour over the part of the width it still has.
void QtLifecycle::the_exit_bar_is_drawn_over_the_screen_while_it_counts_down() {
    boot();
    to_title();
    QCoreApplication::processEvents();
    const QImage before = shell->window().grabWindow();
    leave();
    // Half of the 900 s, so the bar should end in the middle: x = 20 lies under it and the point
    // 20 from the right edge lies beyond it.
    driver.step(450000);
    QCoreApplication::processEvents();
    const QImage during = shell->window().grabWindow();
    const int y = 3;
    const QRgb left_before = before.pixel(20, y);
    const QRgb left_during = during.pixel(20, y);
    const QRgb right_during = during.pixel(during.width() - 20, y);
    QVERIFY2(left_during != left_before, "the bar covers the left half");
    QVERIFY2(right_during != left_during, "the spent half shows apart from the bar");
    during.save(QStringLiteral(WHEELWRIGHT_SCREENSHOT_DIR "/exit-bar-halfway.png"));
}

void QtLifecycle::the_shipped_layouts_place_no_clip() {
    boot();
    // The layout is in place once boot() has built the shell, so the search needs no start.
    QVERIFY(shell->window().findChildren<qtquick::clip_item*>().isEmpty());
}

// Taken off display just short of its arming frame, as a screen left would take it, the clip
// stands where it is and arms nothing.
void QtLifecycle::a_clip_that_never_reaches_frame_81_changes_nothing() {
    boot(clip_layout);
    // Set to the architecture on which an armed clip would end the application on leaving, on
    // coming back and on Back, so that an arming by mistake would show below.
    services().set_cpu_architecture_source([] { return QStringLiteral("arm64"); });
    auto* clip = shell->window().findChild<qtquick::clip_item*>();
    QVERIFY(clip);
    shell->start();
    come_back();
    driver.step(clip_short_of_arming_ms);
    clip->setVisible(false);
    const int frame = clip->frame();
    // A minute is far more than the two advances still missing, so an unchanged frame means that
    // playback stopped when the clip was hidden.
    driver.step(60000);
    QCOMPARE(clip->frame(), frame);
    QVERIFY(frame < lifecycle::arming_frame);
    QCOMPARE(shell->qt_platform().screens().shown(), title_screen_number);
    // Leaving, coming back and Back would each end the application with an armed clip; here they
    // have just their ordinary effects.
    leave();
    come_back();
    key(Qt::Key_Back);
    QVERIFY(!ended);
    QCOMPARE(shell->qt_platform().screens().shown(), splash_screen_number);
}

void QtLifecycle::an_armed_clip_ends_the_app_on_the_events_of_its_architecture_data() {
    QTest::addColumn<QString>("cpu");
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("ends");
    const QString arm64 = QStringLiteral("arm64"), x86 = QStringLiteral("x86_64");
    // In this function leave and come_back are strings that hide the member functions of the same
    // names.
    const QString back = QStringLiteral("back"), menu = QStringLiteral("menu"),
                  leave = QStringLiteral("leave"), come_back = QStringLiteral("come back");
    // The architecture decides only about leaving and coming back, which end the application on
    // ARM and not elsewhere. Back ends it on both, and Menu on neither.
    QTest::newRow("on an ARM phone Back ends the app from the options") << arm64 << back << true;
    QTest::newRow("on an ARM phone Menu only shows the splash") << arm64 << menu << false;
    QTest::newRow("on an ARM phone leaving the front ends the app") << arm64 << leave << true;
    QTest::newRow("on an ARM phone coming back ends the app") << arm64 << come_back << true;
    QTest::newRow("on a 32-bit ARM phone leaving the front ends the app")
        << QStringLiteral("arm") << leave << true;
    QTest::newRow("elsewhere Back ends the app from the options") << x86 << back << true;
    QTest::newRow("elsewhere Menu only shows the splash") << x86 << menu << false;
    QTest::newRow("elsewhere leaving the front starts the countdown") << x86 << leave << false;
    QTest::newRow("elsewhere coming back keeps the app") << x86 << come_back << false;
}

void QtLifecycle::an_armed_clip_ends_the_app_on_the_events_of_its_architecture() {
    QFETCH(QString, cpu);
    QFETCH(QString, event);
    QFETCH(bool, ends);
    boot(clip_layout);
    // Replaces the real architecture before the start, so each row runs on any machine. The lambda
    // keeps its own copy of the name.
    services().set_cpu_architecture_source([cpu] { return cpu; });
    auto* clip = shell->window().findChild<qtquick::clip_item*>();
    QVERIFY(clip);
    shell->start();
    come_back();
    // Leaves while the clip is not yet armed, since leaving with an armed clip would itself end
    // the application on ARM. The steps that follow take 9.8 s in all, well within the 900 s
    // countdown that this starts.
    if (event == QStringLiteral("come back")) leave();
    driver.step(clip_short_of_arming_ms);
    QVERIFY(clip->playing());
    // The remaining 100 ms bring the playback from 2600 to 2700 ms, past the 2667 ms at which it
    // reaches the arming frame and stops.
    driver.step(clip_arming_ms - clip_short_of_arming_ms);
    QCOMPARE(clip->frame(), lifecycle::arming_frame);
    QVERIFY(!clip->playing());
    driver.step(7100);
    press(control::bp);
    QCOMPARE(shell->qt_platform().screens().shown(), options_screen_number);

    // Each branch sends one event and first checks what the ordinary handler did. That has to hold
    // even in the rows where the clip then ends the application.
    if (event == QStringLiteral("back")) {
        key(Qt::Key_Back);
        QCOMPARE(shell->qt_platform().screens().shown(),
                 splash_screen_number);  // handleKeyDown came first
    } else if (event == QStringLiteral("menu")) {
        key(Qt::Key_Menu);
        QCOMPARE(shell->qt_platform().screens().shown(), splash_screen_number);
    } else if (event == QStringLiteral("leave")) {
        leave();
        QCOMPARE(shell->qt_platform().sound().stops(), 1);  // handleDeactivate came first
        QCOMPARE(bar(), lifecycle::exit_bar_full_width);
    } else {
        come_back();
        // One request from the activation after the start and one from this return.
        QCOMPARE(services().keep_awake_requests(), 2);  // handleActivate came first
    }
    // Checked last and for every row, so the rows that must not end the application are tested as
    // well.
    QCOMPARE(ended, ends);
}

QTEST_MAIN(QtLifecycle)
#include "qt_lifecycle_test.moc"
