// SPDX-License-Identifier: MIT
#include <QtQuickTest/quicktest.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "contract/control_names.h"
#include "contract/screen_table.h"
#include "tests/qt/app_window.h"

using namespace wheelwright;
using wheelwright::tests::app_window;
using wheelwright::tests::manual_animation_driver;

// The screens from the keyboard alone: Tab walks the buttons in reading order, Return and Space
// press the one with the focus as a finger would, and the page keys turn the results.
class QtKeyboard : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tab_walks_each_screen_in_reading_order();
    void return_and_space_press_on_the_way_down_data();
    void return_and_space_press_on_the_way_down();
    void the_page_keys_page_as_the_page_buttons_do();
    void the_focus_ring_shows_in_both_schemes_data();
    void the_focus_ring_shows_in_both_schemes();

  private:
    QString focused();
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    int clicks() { return app->shell.qt_platform().sound().plays_requested(); }
    QString page_header() { return app->text(control::numticket); }

    manual_animation_driver driver;
    std::unique_ptr<app_window> app;
};

void QtKeyboard::initTestCase() {
    driver.install();
    driver.keep_running();
}

void QtKeyboard::init() {
    tests::take_the_rows_palette();
    app = std::make_unique<app_window>(driver);
}

void QtKeyboard::cleanup() {
    app.reset();
    tests::restore_the_default_palette();
}

QString QtKeyboard::focused() {
    QQuickItem* item = app->shell.window().activeFocusItem();
    return item ? item->objectName() : QString();
}

void QtKeyboard::key(Qt::Key k, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&app->shell.window(), k, modifiers);
}

// Forward it goes round and round; backward it takes the same steps the other way.
void QtKeyboard::tab_walks_each_screen_in_reading_order() {
    const auto walk = [this](const QStringList& order) {
        for (int round = 0; round < 2; ++round)
            for (const QString& name : order) {
                key(Qt::Key_Tab);
                QCOMPARE(focused(), name);
            }
        for (int i = int(order.size()) - 2; i >= 0; --i) {
            key(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(focused(), order[i]);
        }
    };
    app->to_title();
    walk({QStringLiteral("bp")});
    app->press(control::bp);
    walk({QStringLiteral("g_menos"), QStringLiteral("g_mas"), QStringLiteral("n_menos"),
          QStringLiteral("n_mas"), QStringLiteral("boton_play")});
    app->press(control::boton_play);
    walk({QStringLiteral("biz"), QStringLiteral("bmenu"), QStringLiteral("bde"),
          QStringLiteral("bshare")});
}

void QtKeyboard::return_and_space_press_on_the_way_down_data() {
    QTest::addColumn<int>("qt_key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// The pool grows with its click while the key is still down; the key's repeats and its release
// add nothing, and a second press adds one more.
void QtKeyboard::return_and_space_press_on_the_way_down() {
    QFETCH(int, qt_key);
    const auto k = Qt::Key(qt_key);
    app->to_title();
    app->press(control::bp);
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("n_mas"));
    const int before = clicks();
    QTest::keyPress(&app->shell.window(), k);
    QCOMPARE(app->text(control::numeros), QStringLiteral("8"));
    QCOMPARE(clicks(), before + 1);
    QKeyEvent repeat(QEvent::KeyPress, k, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(&app->shell.window(), &repeat);
    QTest::keyRelease(&app->shell.window(), k);
    QCOMPARE(app->text(control::numeros), QStringLiteral("8"));
    key(k);
    QCOMPARE(app->text(control::numeros), QStringLiteral("9"));
    QCOMPARE(clicks(), before + 2);
    key(Qt::Key_Tab);
    key(k);
    QCOMPARE(app->shown(), results_screen_number);
}

// From the first page of three: back is refused without a click, forward clicks and turns;
// past the last page nothing turns and nothing clicks. Whichever button has the focus.
void QtKeyboard::the_page_keys_page_as_the_page_buttons_do() {
    app->to_title();
    app->press(control::bp);
    app->press(control::g_mas);
    for (int n = 7; n < 16; ++n)
        app->press(control::n_mas);
    app->press(control::boton_play);
    QCOMPARE(app->shown(), results_screen_number);
    const QString pages = page_header().section(QLatin1Char('/'), 1);
    QVERIFY2(pages.toInt() >= 3, qPrintable(page_header()));
    const auto on_page = [&](int page) { return QStringLiteral("%1/%2").arg(page).arg(pages); };
    QVERIFY(page_header().endsWith(on_page(1)));
    struct step {
        Qt::Key key;
        int page;
        bool click;
    };
    const int last = pages.toInt();
    const step steps[] = {{Qt::Key_Left, 1, false}, {Qt::Key_PageUp, 1, false},
                          {Qt::Key_Right, 2, true}, {Qt::Key_PageDown, 3, true},
                          {Qt::Key_Left, 2, true},  {Qt::Key_PageUp, 1, true}};
    for (const bool with_focus : {false, true}) {
        if (with_focus) key(Qt::Key_Tab);  // the focus on biz, which the keys do not press
        for (const auto& s : steps) {
            const int before = clicks();
            key(s.key);
            QVERIFY2(page_header().endsWith(on_page(s.page)), qPrintable(page_header()));
            QCOMPARE(clicks(), before + (s.click ? 1 : 0));
        }
    }
    for (int page = 1; page < last; ++page)
        key(Qt::Key_PageDown);
    const int before = clicks();
    key(Qt::Key_Right);
    QVERIFY(page_header().endsWith(on_page(last)));
    QCOMPARE(clicks(), before);
}

void QtKeyboard::the_focus_ring_shows_in_both_schemes_data() {
    QTest::addColumn<QColor>("ring");
    QTest::newRow("on a light system palette") << QColor(0x1b, 0x21, 0x30);
    QTest::newRow("on a dark system palette") << QColor(0xee, 0xf1, 0xf6);
}

// A ring of the scheme's own colour just outside the focused button, and none without focus.
void QtKeyboard::the_focus_ring_shows_in_both_schemes() {
    QFETCH(QColor, ring);
    app->to_title();
    QQuickItem* bp = app->item(control::bp);
    const auto left_of = [&](const QImage& shot) {
        const QPointF at = bp->mapToScene(QPointF(-3.5, bp->height() / 2));
        return shot.pixelColor(at.toPoint());
    };
    const QImage before = app->grab(QStringLiteral("focus-none.png"));
    QVERIFY(left_of(before) != ring);
    key(Qt::Key_Tab);
    const QImage after = app->grab(QStringLiteral("focus-bp-%1.png").arg(QTest::currentDataTag()));
    QCOMPARE(left_of(after).rgb(), ring.rgb());
}

QTEST_MAIN(QtKeyboard)
#include "qt_keyboard_test.moc"
