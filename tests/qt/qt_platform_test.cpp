// SPDX-License-Identifier: MIT
#include <QFile>
#include <QStringList>
#include <QTest>
#include <QtEndian>
#include <memory>

#include "contract/control_names.h"
#include "platform/qt/qt_animator.h"
#include "tests/qt/app_window.h"

using namespace wheelwright;
using wheelwright::tests::app_window;
using wheelwright::tests::manual_animation_driver;

// The parts of the Qt platform that the screens' flows do not show by themselves.
class QtPlatform : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    // The exit bar, whose width these tests animate, is built with the screens behind the splash.
    void init() {
        app = std::make_unique<app_window>(driver);
        app->shell.qt_platform().build_deferred();
    }
    // Destroys the window after each test, so no width, handler or running animation carries over
    // to the next.
    void cleanup() { app.reset(); }

    void easing_curve_is_the_classic_formula();
    void a_cancelled_width_animation_stops_where_it_stands();
    void a_delayed_width_animation_starts_from_the_width_after_its_delay();
    void activation_and_deactivation_come_from_the_application_state();
    void the_click_sample_is_a_short_sound_in_the_resources();

  private:
    // Looked up on each call, because init builds a new app for every test and a kept reference
    // would dangle.
    displayed_object& bar() {
        return app->shell.qt_platform().controls().object_named(control::barra_para_salir);
    }

    manual_animation_driver driver;
    std::unique_ptr<app_window> app;
};

void QtPlatform::initTestCase() {
    driver.install();
    driver.keep_running();
}

// The curve is 2^(10(p - 1)): 0.5 gives 2^-5 = 1/32 and 0.8 gives 2^-2 = 0.25. At 0 the formula
// alone would give 1/1024, so the exact 0 there is a case of its own.
void QtPlatform::easing_curve_is_the_classic_formula() {
    const QEasingCurve curve = qtquick::easing_for(easing_curve::ease_in_expo);
    QCOMPARE(curve.valueForProgress(0.0), 0.0);
    QCOMPARE(curve.valueForProgress(0.5), 1.0 / 32);
    QCOMPARE(curve.valueForProgress(0.8), 0.25);
    QCOMPARE(curve.valueForProgress(1.0), 1.0);
}

void QtPlatform::a_cancelled_width_animation_stops_where_it_stands() {
    auto& animation = app->shell.qt_platform().animation();
    bar().set_width(700);
    int completions = 0;
    animation.animate_width(bar(), {.target = 0,
                                    .seconds = 900,
                                    .delay_seconds = 0,
                                    .curve = easing_curve::linear,
                                    .on_complete = [&] { ++completions; }});
    // A third of the 900 s has passed, so the width should be two thirds of 700, about 466.67. The
    // tolerance of 0.05 is about 64 ms of movement at this speed.
    driver.step(300'000);
    QVERIFY(qAbs(bar().width() - 700.0 * 600 / 900) < 0.05);
    animation.cancel_all(bar());
    // Read after the cancel, so the later comparison also catches a cancel that jumps to the
    // target or back to the start.
    const double stopped_at = bar().width();
    // Brings the total to 1000 s, past the planned end, where an animation still alive would have
    // reached 0 and called on_complete.
    driver.step(700'000);
    QCOMPARE(bar().width(), stopped_at);
    QCOMPARE(completions, 0);
    QCOMPARE(animation.running_on(bar()), std::size_t{0});
}

void QtPlatform::a_delayed_width_animation_starts_from_the_width_after_its_delay() {
    bar().set_width(700);
    bool completed = false;
    app->shell.qt_platform().animation().animate_width(bar(),
                                                       {.target = 100,
                                                        .seconds = 10,
                                                        .delay_seconds = 5,
                                                        .curve = easing_curve::linear,
                                                        .on_complete = [&] { completed = true; }});
    driver.step(2000);
    QCOMPARE(bar().width(), 700.0);
    // Changed at 2 s, inside the 5 s delay. The animation must take its starting width when the
    // delay ends, not when it was requested.
    bar().set_width(300);
    driver.step(8000);
    // At 10 s the run is halfway through its 10 s, so 300 to 100 gives 200. Starting from the old
    // 700 would give 400.
    QVERIFY(qAbs(bar().width() - 200.0) < 0.5);
    QVERIFY(!completed);
    // Reaches 17.1 s, beyond the end at 15 s.
    driver.step(7100);
    QVERIFY(completed);
    QCOMPARE(bar().width(), 100.0);
}

// Only changes between in front and not reach the handlers, in the order they happen.
void QtPlatform::activation_and_deactivation_come_from_the_application_state() {
    auto& state = app->shell.qt_platform().services();
    app_services& services = state;
    // Puts the application out of front before any handler exists, so the first Active below is a
    // real change and this one is not recorded.
    state.set_application_state(Qt::ApplicationInactive);
    QStringList seen;
    QVERIFY(!services.has_handler(app_event_kind::activate));
    services.add_handler(app_event_kind::activate, {this, "in"}, [&](app_event&) { seen << "in"; });
    services.add_handler(app_event_kind::deactivate, {this, "out"},
                         [&](app_event&) { seen << "out"; });
    QVERIFY(services.has_handler(app_event_kind::activate));
    state.set_application_state(Qt::ApplicationActive);
    // The repeated Active adds nothing, and neither does Suspended after Inactive, since both of
    // those mean not in front. Five calls thus give three entries.
    state.set_application_state(Qt::ApplicationActive);
    state.set_application_state(Qt::ApplicationInactive);
    state.set_application_state(Qt::ApplicationSuspended);
    state.set_application_state(Qt::ApplicationActive);
    QCOMPARE(seen, (QStringList{"in", "out", "in"}));
}

// The header fields a player's device needs to play it, and a sound that is heard and short.
void QtPlatform::the_click_sample_is_a_short_sound_in_the_resources() {
    QFile file(QStringLiteral(":/Wheelwright/Sounds/cling.wav"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray wav = file.readAll();
    // The fixed offsets read below lie within the first 44 bytes and the lambdas check no bounds,
    // so this must come first.
    QVERIFY(wav.size() > 44);
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
    QCOMPARE(wav.mid(0, 4), QByteArray("RIFF"));
    // Also pins the format chunk directly behind the RIFF header, which is what makes the offsets
    // from 20 on valid.
    QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(u16(20), quint16{1});  // PCM
    QCOMPARE(u16(22), quint16{1});  // mono
    QCOMPARE(u32(24), quint32{44100});
    QCOMPARE(u16(34), quint16{16});
    // The sample data must fill the rest of the file exactly, with no further chunk after it.
    QCOMPARE(u32(40), quint32(wav.size() - 44));
    // One mono 16-bit frame takes two bytes.
    const int frames = int(u32(40) / 2);
    QVERIFY(frames > 44100 / 50 && frames < 44100 / 5);  // between 20 and 200 ms
    const auto sample = [&](int i) {
        // Widened to int before abs, so -32768 becomes 32768 and fails the clipping limit below
        // instead of overflowing.
        return std::abs(int(qFromLittleEndian<qint16>(wav.constData() + 44 + qsizetype{2} * i)));
    };
    int peak = 0;
    for (int i = 0; i < frames; ++i)
        peak = std::max(peak, sample(i));
    QVERIFY(peak > 8000 && peak < 32767);  // clearly heard, never clipped
    // The length check above guarantees a last frame. Ending near zero, below 200 of 32767, keeps
    // the cut inaudible.
    QVERIFY(sample(frames - 1) < 200);     // no click of its own at the cut
}

QTEST_MAIN(QtPlatform)
#include "qt_platform_test.moc"
