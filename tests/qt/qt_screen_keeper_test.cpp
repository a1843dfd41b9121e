// SPDX-License-Identifier: MIT
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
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

  private:
    QDBusConnection keeper_bus() const {
        return QDBusConnection::connectToBus(address, QStringLiteral("keeper"));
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
    QDBusConnection::disconnectFromBus(QStringLiteral("keeper"));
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
    QCOMPARE(keeper.path(), keep_awake_path::screensaver_inhibit);
    QTRY_VERIFY(keeper.holding());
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
    QCOMPARE(services.keep_awake_path_taken(), keep_awake_path::screensaver_inhibit);
    QTRY_COMPARE(screensaver->applications.size(), 1);
    services.set_application_state(Qt::ApplicationSuspended);
    QTRY_COMPARE(screensaver->given_back, QList<uint>{41});
}

void QtScreenKeeper::a_bus_without_a_screensaver_takes_no_path() {
    cleanup();
    dbus_screen_keeper keeper(keeper_bus());
    keeper.hold();
    QCOMPARE(keeper.path(), keep_awake_path::none);
    QVERIFY(!keeper.holding());
    init();
}

void QtScreenKeeper::no_bus_at_all_takes_no_path() {
    dbus_screen_keeper keeper(QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/wheelwright-bus"), QStringLiteral("nowhere")));
    keeper.hold();
    QCOMPARE(keeper.path(), keep_awake_path::none);
}

QTEST_MAIN(QtScreenKeeper)
#include "qt_screen_keeper_test.moc"
