// SPDX-License-Identifier: MIT
#include <QtQuickTest/quicktest.h>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QPalette>
#include <QTest>
#include <cstddef>
#include <cstdlib>
#include <memory>

#include "contract/control_names.h"
#include "contract/screen_table.h"
#include "engine/catalogue.h"
#include "engine/coupon.h"
#include "tests/qt/app_window.h"

using namespace wheelwright;
using wheelwright::tests::app_window;
using wheelwright::tests::manual_animation_driver;

// The odds, the page buttons held, dimmed and swiped past, and the share control, on the real
// layouts offscreen. Holding runs on the event loop's own timers, so those waits are real time.
class QtPagesAndSharing : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void the_odds_and_the_share_control_are_drawn_data();
    void the_odds_and_the_share_control_are_drawn();
    void holding_bde_turns_pages_until_the_release();
    void an_accessible_press_turns_one_page_and_no_more();
    void a_sideways_swipe_over_the_tickets_turns_one_page();

  private:
    struct ink {
        int height = 0;       // rows that hold any of it
        double strength = 0;  // how far its pixels stand from the background, summed
    };
    // What is drawn inside the ring of a round button: the middle square of its circle.
    ink ink_inside(const QImage& shot, std::string_view name);

    // From the title to the results of "g_steps" guarantee steps up and that pool.
    void to_results(int g_steps, int pool);
    QString page_header() { return app->text(control::numticket); }

    manual_animation_driver driver;
    std::unique_ptr<app_window> app;
};

void QtPagesAndSharing::initTestCase() {
    driver.install();
    driver.keep_running();
}

void QtPagesAndSharing::init() {
    tests::take_the_rows_palette();
    app = std::make_unique<app_window>(driver);
}

void QtPagesAndSharing::cleanup() {
    app.reset();
    tests::restore_the_default_palette();
}

QtPagesAndSharing::ink QtPagesAndSharing::ink_inside(const QImage& shot, std::string_view name) {
    QQuickItem* button = app->item(name);
    const QRectF box = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
    const QRect middle =
        QRectF(box.center() - QPointF(box.width() * 0.3, box.height() * 0.3), box.size() * 0.6)
            .toRect();
    const QColor background = shot.pixelColor(box.topLeft().toPoint());
    ink found;
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        bool row_has_ink = false;
        for (int x = middle.left(); x <= middle.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            const int d = std::abs(c.red() - background.red()) +
                          std::abs(c.green() - background.green()) +
                          std::abs(c.blue() - background.blue());
            found.strength += d;
            row_has_ink = row_has_ink || d > 60;
        }
        found.height += row_has_ink ? 1 : 0;
    }
    return found;
}

void QtPagesAndSharing::to_results(int g_steps, int pool) {
    app->to_title();
    app->press(control::bp);
    for (int i = 0; i < g_steps; ++i)
        app->press(control::g_mas);
    for (int n = 7; n < pool; ++n)
        app->press(control::n_mas);
    app->press(control::boton_play);
    QCOMPARE(app->shown(), results_screen_number);
}

void QtPagesAndSharing::the_odds_and_the_share_control_are_drawn_data() {
    QTest::addColumn<QString>("scheme");
    QTest::newRow("on a light system palette") << QStringLiteral("light");
    QTest::newRow("on a dark system palette") << QStringLiteral("dark");
}

// "3/5" with 20: its odds on the options screen; on the results, page 1 of 7 with biz dimmed,
// and the note after the whole wheel went to the clipboard. docs/screenshots/ keeps copies.
void QtPagesAndSharing::the_odds_and_the_share_control_are_drawn() {
    QFETCH(QString, scheme);
    app->to_title();
    app->press(control::bp);
    app->press(control::g_mas);
    for (int n = 7; n < 20; ++n)
        app->press(control::n_mas);
    QVERIFY(app->text(control::odds_pool).startsWith(QStringLiteral("All five drawn")));
    QVERIFY(app->text(control::odds_match).startsWith(QStringLiteral("3 or more")));
    app->grab(QStringLiteral("odds-%1.png").arg(scheme));

    QGuiApplication::clipboard()->clear();
    app->press(control::boton_play);
    QCOMPARE(page_header(), QStringLiteral("Coupon no. 1/7"));
    QVERIFY(app->item(control::biz)->property("dimmed").toBool());
    QVERIFY(!app->item(control::bde)->property("dimmed").toBool());
    // The arrows are mirror images: the dimmed one is drawn fainter, and each stands at least
    // 40 % of its button high.
    const QImage page_one = app->shell.window().grabWindow();
    const ink previous = ink_inside(page_one, control::biz);
    const ink next = ink_inside(page_one, control::bde);
    QVERIFY2(previous.strength < 0.8 * next.strength,
             qPrintable(QStringLiteral("%1 against %2").arg(previous.strength).arg(next.strength)));
    const double button_height = app->item(control::bde)->height();
    QVERIFY2(next.height >= 0.4 * button_height, qPrintable(QString::number(next.height)));
    const int clicks = app->shell.qt_platform().sound().plays_requested();
    app->press(control::bshare);
    QCOMPARE(app->shell.qt_platform().sound().plays_requested(), clicks + 1);
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("Wheelwright 3/5 wheel, 20 numbers"));
    QCOMPARE(lines.value(1), QStringLiteral("32 tickets"));
    QCOMPARE(lines.value(2), app->text("l0"));
    QCOMPARE(lines.size(), 2 + 32 + 1);  // the text ends with a line break
    QCOMPARE(app->text(control::share_status),
             QStringLiteral("All 32 tickets are copied to the clipboard"));
    app->grab(QStringLiteral("share-%1.png").arg(scheme));
}

// The header of page `page` of "4/5" with 30, the longest wheel (over 400 pages).
static QString four_of_five_at_30_header(int page) {
    const int pages = page_count(find_wheel("4/5", 30)->size());
    return QStringLiteral("Coupon no. %1/%2").arg(page).arg(pages);
}

// Holding repeats on the event loop's timers; the release leaves none waiting, so nothing more
// can turn.
void QtPagesAndSharing::holding_bde_turns_pages_until_the_release() {
    to_results(2, 30);
    QCOMPARE(page_header(), four_of_five_at_30_header(1));
    app->press_down(control::bde);
    QCOMPARE(page_header(), four_of_five_at_30_header(2));
    QTRY_VERIFY_WITH_TIMEOUT(page_header() != four_of_five_at_30_header(2), 5000);
    app->release();
    const QString held = page_header();
    QCOMPARE(app->shell.qt_platform().timers().pending(), std::size_t{0});
    QCoreApplication::processEvents();
    QCOMPARE(page_header(), held);
}

// An assistive technology presses without holding: the press is a tap.
void QtPagesAndSharing::an_accessible_press_turns_one_page_and_no_more() {
    to_results(2, 30);
    QAccessibleInterface* bde = QAccessible::queryAccessibleInterface(app->item(control::bde));
    QVERIFY(bde && bde->actionInterface());
    bde->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(page_header(), four_of_five_at_30_header(2));
    QCOMPARE(app->shell.qt_platform().timers().pending(), std::size_t{0});
}

void QtPagesAndSharing::a_sideways_swipe_over_the_tickets_turns_one_page() {
    to_results(1, 16);
    QCOMPARE(page_header(), QStringLiteral("Coupon no. 1/3"));
    const int clicks = app->shell.qt_platform().sound().plays_requested();
    app->drag("l2", -120, 6);
    QCOMPARE(page_header(), QStringLiteral("Coupon no. 2/3"));
    QCOMPARE(app->shell.qt_platform().sound().plays_requested(), clicks + 1);
    app->drag("l2", 120, 0);
    QCOMPARE(page_header(), QStringLiteral("Coupon no. 1/3"));
    app->drag("l2", 10, 90);
    QCOMPARE(page_header(), QStringLiteral("Coupon no. 1/3"));
}

QTEST_MAIN(QtPagesAndSharing)
#include "qt_pages_and_sharing_test.moc"
