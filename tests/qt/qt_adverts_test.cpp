// SPDX-License-Identifier: MIT
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QTest>
#include <memory>

#include "ads/qt/house_advert_settings.h"
#include "app/qt_shell.h"
#include "contract/control_names.h"
#include "contract/screen_table.h"
#include "tests/qt/manual_animation_driver.h"

using namespace wheelwright;
using wheelwright::qtquick::house_advert_settings;
using wheelwright::tests::manual_animation_driver;

// The desktop's house interstitial on the real layouts, offscreen: it loads at once here, so
// every results screen after the splash has one ready.
class QtAdverts : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();

    void results_are_covered_by_the_advert_and_drawn_behind_it();
    void a_press_on_a_button_under_the_advert_does_nothing();
    void the_close_control_uncovers_the_results_and_requests_the_next();
    void back_closes_the_advert_and_stays_on_the_results();
    void an_advert_that_never_loads_leaves_the_results_bare();
    void settings_come_from_the_option_or_the_environment_data();
    void settings_come_from_the_option_or_the_environment();

  private:
    void start(house_advert_settings settings);
    void to_results();
    void press(std::string_view name);
    // Real time, not driver time: the wait runs the event loop for 20 ms, which gives a load with
    // a delay of zero the chance to report back.
    void let_adverts_load() { QTest::qWait(20); }
    QQuickItem* item(std::string_view name) const;
    QString text(std::string_view name) const { return item(name)->property("text").toString(); }
    int shown() { return shell->qt_platform().screens().shown(); }
    // Goes through the shell without a check, so start() must have run earlier in the same test.
    qtquick::house_advert_service& adverts() const { return *shell->house_advert(); }

    // Declared before the shell, so it is destroyed after it and outlives the window it animates.
    manual_animation_driver driver;
    std::unique_ptr<qt_shell> shell;
};

void QtAdverts::initTestCase() {
    driver.install();
    driver.keep_running();
}

// Runs after every test and every data row. The settings rows build no shell, and resetting an
// empty pointer does nothing. Events still posted are handled here, not in the middle of the next
// test.
void QtAdverts::cleanup() {
    shell.reset();
    QCoreApplication::processEvents();
}

// The window must be exposed before the application starts, as presses and grabs need a live
// window. A failed QVERIFY in here returns from this helper alone; the calling test goes on.
void QtAdverts::start(house_advert_settings settings) {
    shell = std::make_unique<qt_shell>([] {}, settings);
    QVERIFY(QTest::qWaitForWindowExposed(&shell->window()));
    shell->start();
    let_adverts_load();
}

void QtAdverts::to_results() {
    // 7100 ms of animation time, 443 frames of 16 ms and one of 12, take the splash to the title;
    // from there bp opens the options and boton_play the results.
    driver.step(7100);
    press(control::bp);
    press(control::boton_play);
    QCOMPARE(shown(), results_screen_number);
}

QQuickItem* QtAdverts::item(std::string_view name) const {
    // A string_view need not end in a null character, so the length goes along with the pointer.
    const auto qname = QString::fromUtf8(name.data(), qsizetype(name.size()));
    auto* found = shell->window().findChild<QQuickItem*>(qname);
    // findChild follows QObject parents, not what is drawn inside what, so an overlay parented
    // elsewhere needs a search of its own. There may be no overlay at all.
    if (!found && adverts().overlay()) found = adverts().overlay()->findChild<QQuickItem*>(qname);
    // Stops the whole run, so callers can use the result without testing it for null.
    if (!found) qFatal("no item named %s", std::string(name).c_str());
    return found;
}

void QtAdverts::press(std::string_view name) {
    QQuickItem* target = item(name);
    // The press goes to the window at this point, not to the item, so whatever lies on top there
    // receives it. The test of covered buttons depends on that.
    const QPoint at =
        target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    QTest::mousePress(&shell->window(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(&shell->window(), Qt::LeftButton, {}, at);
}

void QtAdverts::results_are_covered_by_the_advert_and_drawn_behind_it() {
    start({house_advert_settings::fill::loads, std::chrono::milliseconds{0}});
    to_results();
    QVERIFY(adverts().showing());
    QCOMPARE(adverts().overlay()->width(), shell->window().contentItem()->width());
    // The texts are read from the items themselves, which shows that the results were filled in
    // although the advert hides them.
    QVERIFY(!text(control::numticket).isEmpty());
    QVERIFY(!text("l0").isEmpty());
    QCoreApplication::processEvents();
    shell->window().grabWindow().save(
        QStringLiteral(WHEELWRIGHT_SCREENSHOT_DIR "/house-advert.png"));
}

void QtAdverts::a_press_on_a_button_under_the_advert_does_nothing() {
    start({house_advert_settings::fill::loads, std::chrono::milliseconds{0}});
    driver.step(7100);
    press(control::bp);
    // The pool starts at 7, so these 20 presses bring it to 27. With a second page to go to, an
    // unchanged header means that the press on bde was really held back.
    for (int n = 7; n < 27; ++n)
        press(control::n_mas);  // 10 tickets: two pages
    press(control::boton_play);
    QVERIFY(adverts().showing());
    const QString header = text(control::numticket);
    // Counted after play has clicked, so a further click could come only from the two covered
    // buttons.
    const int clicks = shell->qt_platform().sound().plays_requested();
    press(control::bde);
    press(control::bmenu);
    QCOMPARE(text(control::numticket), header);
    QCOMPARE(shown(), results_screen_number);
    QCOMPARE(shell->qt_platform().sound().plays_requested(), clicks);
}

void QtAdverts::the_close_control_uncovers_the_results_and_requests_the_next() {
    start({house_advert_settings::fill::loads, std::chrono::milliseconds{0}});
    to_results();
    // Showing an interstitial uses it up; the next one is not requested until this one closes.
    QVERIFY(!adverts().interstitial_ready());
    press("advert_close");
    QVERIFY(!adverts().showing());
    let_adverts_load();
    QVERIFY2(adverts().interstitial_ready(), "the close requested the next interstitial");
    press(control::bmenu);
    QCOMPARE(shown(), options_screen_number);
    // Back on the results without a second splash: the advert shown now is the one requested by
    // the close.
    press(control::boton_play);
    QVERIFY(adverts().showing());
}

void QtAdverts::back_closes_the_advert_and_stays_on_the_results() {
    start({house_advert_settings::fill::loads, std::chrono::milliseconds{0}});
    to_results();
    // sendEvent delivers at once and does not take ownership, so the events can live on the stack
    // and the checks can follow directly.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
    QCoreApplication::sendEvent(&shell->window(), &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Back, Qt::NoModifier);
    QCoreApplication::sendEvent(&shell->window(), &up);
    QVERIFY(!adverts().showing());
    QCOMPARE(shown(), results_screen_number);
}

void QtAdverts::an_advert_that_never_loads_leaves_the_results_bare() {
    start(house_advert_settings::none());
    to_results();
    QVERIFY(!adverts().showing());
    QVERIFY(!text("l0").isEmpty());
    // With no advert on top, the same press that does nothing under one reaches the button and
    // leaves the results.
    press(control::bmenu);
    QCOMPARE(shown(), options_screen_number);
}

using fill = house_advert_settings::fill;
// The data table keeps its cells as metatype values, so the enum has to be declared as one before
// the first addColumn<fill>.
Q_DECLARE_METATYPE(fill)

void QtAdverts::settings_come_from_the_option_or_the_environment_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<fill>("outcome");
    QTest::addColumn<int>("load_ms");
    const QStringList plain{QStringLiteral("wheelwright")};
    QTest::newRow("nothing set loads after the default delay")
        << plain << QString() << fill::loads << 1200;
    // The 0 is a filler: the test compares no delay when adverts never load.
    QTest::newRow("the variable can switch adverts off")
        << plain << "never" << fill::never_loads << 0;
    // A failing load still takes its time, so the default delay stays.
    QTest::newRow("the variable can make loads fail") << plain << "fail" << fill::fails << 1200;
    QTest::newRow("the variable can set the delay") << plain << "250" << fill::loads << 250;
    QTest::newRow("the option wins over the variable")
        << QStringList{"wheelwright", "--adverts=never"} << "250" << fill::never_loads << 0;
    QTest::newRow("an unknown value keeps the defaults") << plain << "often" << fill::loads << 1200;
    QTest::newRow("a negative delay keeps the defaults") << plain << "-5" << fill::loads << 1200;
}

void QtAdverts::settings_come_from_the_option_or_the_environment() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, environment);
    QFETCH(fill, outcome);
    QFETCH(int, load_ms);
    // The variable's value is handed in as a string, so the rows neither read nor change the
    // environment of the test process.
    const auto settings = house_advert_settings::from(arguments, environment);
    QCOMPARE(settings.outcome, outcome);
    if (outcome != fill::never_loads) QCOMPARE(int(settings.load_time.count()), load_ms);
}

QTEST_MAIN(QtAdverts)
#include "qt_adverts_test.moc"
