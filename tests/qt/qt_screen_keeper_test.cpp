// SPDX-License-Identifier: MIT
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <memory>

#include "platform/qt/dbus_screen_keeper.h"
#include "platform/qt/qt_services.h"

using namespace wheelwright::qtquick;

namespace {
const QString screensaver_name = QStringLiteral("org.freedesktop.ScreenSaver");
const QString screensaver_path = QStringLiteral("/org/freedesktop/ScreenSaver");
}  // namespace

// A desktop screensaver as the session bus would offer it, noting what it is asked.
class fake_screensaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

  public:
    QStringList applications;
    QList<uint> given_back;
    uint next_cookie = 41;

  public slots:
    uint Inhibit(const QString& application, const QString&) {
        applications.append(application);
        return next_cookie++;
    }
    void UnInhibit(uint cookie) { given_back.append(cookie); }
};

// The desktop way of keeping the screen on, against a bus of the test's own: a private
// dbus-daemon, on which a fake screensaver may or may not serve its name.
class QtScreenKeeper : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void a_screensaver_on_the_bus_is_inhibited_once_and_given_back_behind();
    void leaving_the_front_gives_the_inhibition_back_through_the_services();
    void a_bus_without_a_screensaver_takes_no_path();
    void no_bus_at_all_takes_no_path();
    void an_activation_with_the_bus_stopped_returns_at_once();
    void the_first_connection_to_a_stopped_bus_does_not_hold_up_the_caller();

  private:
    bus_connector::connect_function keeper_bus(const QString& name = QStringLiteral("keeper")) {
        return [address = address, name] { return QDBusConnection::connectToBus(address, name); };
    }
    // The bus takes calls and never answers while stopped.
    void stop_bus() { ::kill(static_cast<pid_t>(daemon.processId()), SIGSTOP); }
    void continue_bus() { ::kill(static_cast<pid_t>(daemon.processId()), SIGCONT); }

    // Runs `calls` with the bus stopped, and lets the bus go on only from the event loop, once
    // they have returned. A call that waited for an answer would either never see one (and get
    // libdbus's timeout error) or run the event loop while it waits, which would let the bus go
    // on under it: so the calls must return with the continuation still waiting, and nothing
    // of the bus's answer may have arrived before it.
    template <typename Calls>
    void with_the_bus_stopped(Calls calls) {
        stop_bus();
        bool continued = false;
        QTimer::singleShot(0, this, [this, &continued] {
            continue_bus();
            continued = true;
        });
        calls();
        QVERIFY2(!continued, "a call ran the event loop while the bus was stopped");
        QTRY_VERIFY(continued);
    }

    QProcess daemon;
    QString address;
    std::unique_ptr<fake_screensaver> screensaver;
};

void QtScreenKeeper::initTestCase() {
    QGuiApplication::setApplicationName(QStringLiteral("Wheelwright"));
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"),
                  QStringLiteral("--print-address")});
    if (!daemon.waitForStarted())
        QSKIP("dbus-daemon is not installed (scripts/install-deps.sh installs it)");
    QVERIFY(daemon.waitForReadyRead());
    address = QString::fromUtf8(daemon.readLine()).trimmed();
    QVERIFY(!address.isEmpty());
}

void QtScreenKeeper::cleanupTestCase() {
    continue_bus();
    QDBusConnection::disconnectFromBus(QStringLiteral("keeper"));
    QDBusConnection::disconnectFromBus(QStringLiteral("late"));
    QDBusConnection::disconnectFromBus(QStringLiteral("screensaver"));
    daemon.terminate();
    daemon.waitForFinished();
}

void QtScreenKeeper::init() {
    screensaver = std::make_unique<fake_screensaver>();
    QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("screensaver"));
    QVERIFY(bus.isConnected());
    QVERIFY(
        bus.registerObject(screensaver_path, screensaver.get(), QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService(screensaver_name));
}

void QtScreenKeeper::cleanup() {
    QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("screensaver"));
    bus.unregisterService(screensaver_name);
    bus.unregisterObject(screensaver_path);
    screensaver.reset();
}

// Replies come in order: once the cookie is given back, a second Inhibit would have arrived.
void QtScreenKeeper::a_screensaver_on_the_bus_is_inhibited_once_and_given_back_behind() {
    dbus_screen_keeper keeper(keeper_bus());
    keeper.hold();
    QTRY_VERIFY(keeper.holding());
    QCOMPARE(keeper.path(), keep_awake_path::screensaver_inhibit);
    keeper.hold();
    keeper.behind();
    QVERIFY(!keeper.holding());
    QTRY_COMPARE(screensaver->given_back, QList<uint>{41});
    QCOMPARE(screensaver->applications, QStringList{QStringLiteral("Wheelwright")});
    keeper.hold();
    QTRY_VERIFY(keeper.holding());
    QCOMPARE(screensaver->applications.size(), 2);
}

void QtScreenKeeper::leaving_the_front_gives_the_inhibition_back_through_the_services() {
    qt_run run;
    qt_services services(
        run, [] {}, [] {});
    services.set_screen_keeper(std::make_unique<dbus_screen_keeper>(keeper_bus()));
    services.set_application_state(Qt::ApplicationActive);
    services.keep_awake();
    QTRY_COMPARE(services.keep_awake_path_taken(), keep_awake_path::screensaver_inhibit);
    QCOMPARE(screensaver->applications.size(), 1);
    services.set_application_state(Qt::ApplicationSuspended);
    QTRY_COMPARE(screensaver->given_back, QList<uint>{41});
}

void QtScreenKeeper::a_bus_without_a_screensaver_takes_no_path() {
    cleanup();
    dbus_screen_keeper keeper(keeper_bus());
    keeper.hold();
    QTRY_COMPARE(keeper.answers(), 1);
    QCOMPARE(keeper.path(), keep_awake_path::none);
    QVERIFY(!keeper.holding());
    init();
}

void QtScreenKeeper::no_bus_at_all_takes_no_path() {
    bool connected = false;
    dbus_screen_keeper keeper([&connected] {
        QDBusConnection bus = QDBusConnection::connectToBus(
            QStringLiteral("unix:path=/nonexistent/wheelwright-bus"), QStringLiteral("nowhere"));
        connected = true;
        return bus;
    });
    keeper.hold();
    QTRY_VERIFY(connected);
    QTest::qWait(50);  // the connection's delivery, through the event loop
    QCOMPARE(keeper.path(), keep_awake_path::none);
    QCOMPARE(keeper.answers(), 0);
}

// Leaving the front and coming back with the bus stopped: neither waits for it, and the
// inhibition is asked again and held once the bus answers.
void QtScreenKeeper::an_activation_with_the_bus_stopped_returns_at_once() {
    dbus_screen_keeper keeper(keeper_bus());
    keeper.hold();
    QTRY_VERIFY(keeper.holding());
    const int answered = keeper.answers();
    with_the_bus_stopped([&] {
        keeper.behind();
        keeper.hold();
        keeper.hold();
        QVERIFY(!keeper.holding());
        QCOMPARE(keeper.answers(), answered);
        QVERIFY(screensaver->given_back.isEmpty());
    });
    QTRY_VERIFY(keeper.holding());
    QTRY_COMPARE(screensaver->given_back, QList<uint>{41});
    QCOMPARE(screensaver->applications.size(), 2);
    QCOMPARE(keeper.answers(), answered + 1);
}

// The connection itself is made with the bus stopped: making the keeper and asking it to hold
// return at once, and the hold asked for meanwhile is served when the bus answers.
void QtScreenKeeper::the_first_connection_to_a_stopped_bus_does_not_hold_up_the_caller() {
    std::unique_ptr<dbus_screen_keeper> keeper;
    with_the_bus_stopped([&] {
        keeper = std::make_unique<dbus_screen_keeper>(keeper_bus(QStringLiteral("late")));
        keeper->hold();
        QVERIFY(!keeper->holding());
        QCOMPARE(keeper->answers(), 0);
    });
    QTRY_VERIFY(keeper->holding());
    QCOMPARE(keeper->path(), keep_awake_path::screensaver_inhibit);
}

QTEST_MAIN(QtScreenKeeper)
#include "qt_screen_keeper_test.moc"
