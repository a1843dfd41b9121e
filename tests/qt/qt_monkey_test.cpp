// SPDX-License-Identifier: MIT
// Random events against the real layouts and the Qt platform, offscreen: presses delivered by
// QTest at the controls' positions, Back, Menu and other keys, the application leaving and
// coming back to the front, animation time, and the house interstitial's close. After each
// event what the screens show must agree with the state behind them. The number of events
// comes from WHEELWRIGHT_QT_MONKEY_EVENTS (default 2000).

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <random>

#include "app/qt_shell.h"
#include "contract/control_names.h"
#include "contract/screen_table.h"
#include "engine/catalogue.h"
#include "engine/coupon.h"
#include "tests/qt/manual_animation_driver.h"

using namespace wheelwright;
using wheelwright::qtquick::house_advert_settings;
using wheelwright::tests::manual_animation_driver;

// A single random walk drives one real shell at a time. Each turn of the loop sends one event
// through one_event, then check compares the visible screen with the engine's state and returns
// the first mismatch as text. When the application ends, the shell is rebuilt by fresh_start and
// the walk goes on, the generator keeping its place, while history restarts so that a failure
// lists the events since the latest start.
class QtMonkey : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void the_screens_agree_with_the_state_over_random_events();

  private:
    void fresh_start();
    void one_event();
    void press_at(QQuickItem* item);
    void key(int qt_key);
    QString check() const;
    QQuickItem* item(std::string_view name) const;
    QString text(std::string_view name) const { return item(name)->property("text").toString(); }

    // Declared before shell, so it is destroyed after it and outlives every animation the shell
    // runs.
    manual_animation_driver driver;
    std::unique_ptr<qt_shell> shell;
    // The fixed seed makes a run draw the same numbers each time, so a failing walk can be
    // repeated.
    std::mt19937 random{20261223};
    bool ended = false;
    QStringList history;
};

void QtMonkey::initTestCase() {
    driver.install();
    driver.keep_running();
}

void QtMonkey::fresh_start() {
    // The old shell goes before the new one is built, so two never live together. Flags are
    // cleared after its teardown and queued events, which could still touch them.
    shell.reset();
    QCoreApplication::processEvents();
    ended = false;
    history.clear();
    // The callback only sets a flag. The shell is destroyed later, from the test loop, and not
    // from inside its own call.
    shell = std::make_unique<qt_shell>(
        [this] { ended = true; },
        house_advert_settings{house_advert_settings::fill::loads, std::chrono::milliseconds{0}});
    QVERIFY(QTest::qWaitForWindowExposed(&shell->window()));
    shell->start();
}

QQuickItem* QtMonkey::item(std::string_view name) const {
    const auto qname = QString::fromUtf8(name.data(), qsizetype(name.size()));
    // The advert's overlay is searched first, since it may hold controls the window search would
    // not find. The result is null when neither has the name.
    if (auto* advert = shell->house_advert()->overlay()) {
        if (auto* found = advert->findChild<QQuickItem*>(qname)) return found;
    }
    return shell->window().findChild<QQuickItem*>(qname);
}

// The press goes to the window at the item's centre, not to the item itself, so whatever lies on
// top there receives it, as with a real finger. Hidden and covered items are therefore fair
// targets.
void QtMonkey::press_at(QQuickItem* target) {
    const QPoint at =
        target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    QTest::mousePress(&shell->window(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(&shell->window(), Qt::LeftButton, {}, at);
}

void QtMonkey::key(int qt_key) {
    QKeyEvent down(QEvent::KeyPress, qt_key, Qt::NoModifier);
    QCoreApplication::sendEvent(&shell->window(), &down);
    QKeyEvent up(QEvent::KeyRelease, qt_key, Qt::NoModifier);
    QCoreApplication::sendEvent(&shell->window(), &up);
}

void QtMonkey::one_event() {
    static const std::string_view buttons[] = {
        control::bp,    control::boton_play, control::g_menos, control::g_mas, control::n_menos,
        control::n_mas, control::bde,        control::biz,     control::bmenu, "advert_close"};
    // Out of 100: 70 presses, 4 Back, 4 Menu, 2 of a key A, 4 changes of application state and 16
    // waits.
    const auto roll = random() % 100;
    if (roll < 70) {
        const auto name = buttons[random() % std::size(buttons)];
        history << QStringLiteral("press ") +
                       QString::fromUtf8(name.data(), qsizetype(name.size()));
        // A control that does not exist at the moment, such as the advert's close button without
        // an advert, leaves the event in the history but presses nothing.
        if (auto* target = item(name)) press_at(target);
    } else if (roll < 74) {
        history << QStringLiteral("Back");
        key(Qt::Key_Back);
    } else if (roll < 78) {
        history << QStringLiteral("Menu");
        key(Qt::Key_Menu);
    } else if (roll < 80) {
        history << QStringLiteral("key A");
        key(Qt::Key_A);
    } else if (roll < 84) {
        // The draw ignores the current state, so the same state can be set twice running.
        const bool leave = random() % 2;
        history << (leave ? QStringLiteral("leave the front")
                          : QStringLiteral("come to the front"));
        shell->qt_platform().services().set_application_state(leave ? Qt::ApplicationInactive
                                                                    : Qt::ApplicationActive);
    } else {
        // Rolls 84 to 96 wait 16 to 1515 ms; 97 to 99 take the long fixed wait.
        const int ms = roll < 97 ? int(random() % 1500) + 16 : 7100;
        history << QStringLiteral("wait %1 ms").arg(ms);
        driver.step(ms);
    }
    // Lets queued work finish, so that check sees a settled screen.
    QCoreApplication::processEvents();
}

// Returns what is wrong, or nothing.
QString QtMonkey::check() const {
    const auto& state = shell->app().state();
    const auto& sel = state.sel;
    // Checked first, because the wheel lookup below relies on a selection in range.
    if (sel.i_gar < 0 || sel.i_gar > 2 || sel.num < 7 || sel.num > 59)
        return "selection out of range";
    const int shown = shell->qt_platform().screens().shown();
    if (shown == options_screen_number) {
        if (text(control::numeros) != QString::number(sel.num)) return "numeros is not num";
        const bool has_wheel = find_wheel(sel.label(), sel.num).has_value();
        if (item(control::boton_play)->isVisible() != has_wheel)
            return "boton_play visibility is wrong";
    }
    // An empty map has no page to compare. Otherwise the expected texts are computed afresh from
    // the state with the engine's own functions.
    if (shown == results_screen_number && !state.map.empty()) {
        const auto header = QString::fromStdString(coupon_header(state.ticket, state.map.size()));
        if (text(control::numticket) != header) return "the header is not the page's";
        const auto lines = coupon_page(state.map, state.nos, state.ticket);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (text(control::lines[i]) != QString::fromStdString(lines[i]))
                return "a ticket line is wrong";
        }
    }
    return {};
}

void QtMonkey::the_screens_agree_with_the_state_over_random_events() {
    // Text that is not a number counts as 0 events, and the visit check at the end then fails.
    const char* set = std::getenv("WHEELWRIGHT_QT_MONKEY_EVENTS");
    const long events = set ? std::atol(set) : 2000;
    fresh_start();
    int visits[5] = {};
    for (long i = 0; i < events; ++i) {
        one_event();
        // An event that ends the application uses up a turn but is neither checked nor counted as
        // a visit.
        if (ended) {
            fresh_start();
            continue;
        }
        ++visits[shell->qt_platform().screens().shown()];
        const QString broken = check();
        QVERIFY2(broken.isEmpty(), qPrintable(broken + QStringLiteral(" after:\n  ") +
                                              history.join(QStringLiteral("\n  "))));
    }
    qDebug("events on the splash, title, options and results screens: %d %d %d %d", visits[1],
           visits[2], visits[3], visits[4]);
    // Guards against a walk that passes because it never got far; a very small event count can
    // fail here.
    for (int screen = 1; screen <= 4; ++screen)
        QVERIFY2(visits[screen] > 0, "the walk missed a screen");
}

QTEST_MAIN(QtMonkey)
#include "qt_monkey_test.moc"
