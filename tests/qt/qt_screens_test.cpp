// SPDX-License-Identifier: MIT
#include <QtQuickTest/quicktest.h>

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QSet>
#include <QTest>
#include <memory>

#include "contract/control_names.h"
#include "contract/screen_table.h"
#include "tests/qt/app_window.h"

using namespace wheelwright;
using wheelwright::tests::app_window;
using wheelwright::tests::manual_animation_driver;

// The screens on the real Qt Quick layouts, offscreen, with animation time in the test's hands
// and presses and keys delivered as the window would get them.
class QtScreens : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void only_the_splash_is_built_before_the_start();
    void the_results_screen_is_built_while_the_options_are_shown();
    void the_results_shown_at_once_after_the_options_come_up_complete();
    void splash_shows_the_title_at_seven_seconds_and_not_before();
    void splash_logo_keeps_its_share_of_width_data();
    void splash_logo_keeps_its_share_of_width();
    void a_press_on_bp_reaches_the_options_before_the_release();
    void back_and_menu_are_taken_on_press_and_release_data();
    void back_and_menu_are_taken_on_press_and_release();
    void other_keys_are_left_alone();
    void n_mas_after_a_round_trip_raises_the_pool_by_one_with_one_click();
    void a_hidden_play_button_takes_no_press_and_moves_nothing();
    void every_named_control_is_placed_and_large_enough_to_touch();
    void every_screen_is_drawn_data();
    void every_screen_is_drawn();

  private:
    manual_animation_driver driver;
    std::unique_ptr<app_window> app;
};

void QtScreens::initTestCase() {
    driver.install();
    driver.keep_running();
}

void QtScreens::init() {
    tests::take_the_rows_palette();
    app = std::make_unique<app_window>(driver);
}

void QtScreens::cleanup() {
    app.reset();
    tests::restore_the_default_palette();
}

// The first frame waits on the splash alone: the title and options screens and the click's
// voice are made by start(), and each screen's controls are found and work from then on. The
// results screen waits for the options screen to be shown, and is complete when it is shown
// itself, however soon that comes.
void QtScreens::only_the_splash_is_built_before_the_start() {
    auto& window = app->shell.window();
    const auto placed = [&](std::string_view name) {
        return window.findChild<QQuickItem*>(
                   QString::fromUtf8(name.data(), qsizetype(name.size()))) != nullptr;
    };
    QVERIFY(placed(control::logo));
    for (auto name : {control::bp, control::boton_play, control::numticket})
        QVERIFY2(!placed(name), name.data());
    QCOMPARE(app->shell.qt_platform().sound().samples_loaded(), 0);

    app->to_title();
    for (auto name : {control::bp, control::boton_play})
        QVERIFY2(placed(name), name.data());
    QVERIFY(!placed(control::numticket));
    QCOMPARE(app->shell.qt_platform().sound().samples_loaded(),
             1);  // the click, loaded before any press
    app->press(control::bp);
    QCOMPARE(app->shown(), options_screen_number);
    QCOMPARE(app->shell.qt_platform().sound().plays_requested(), 1);
    app->press(control::boton_play);
    QCOMPARE(app->shown(), results_screen_number);
    QVERIFY(!app->text(control::lines[0]).isEmpty());
}

// Left on the options screen, the results screen is built over its frames without a press.
void QtScreens::the_results_screen_is_built_while_the_options_are_shown() {
    app->to_title();
    app->press(control::bp);
    QCOMPARE(app->shown(), options_screen_number);
    QTRY_VERIFY(app->shell.window().findChild<QQuickItem*>(QStringLiteral("numticket")));
    QCOMPARE(app->shown(), options_screen_number);
}

// Shown straight after the options screen, with no frame between for its building, the results
// screen is completed there and then, before its entry fills it.
void QtScreens::the_results_shown_at_once_after_the_options_come_up_complete() {
    app->to_title();
    auto& screens = app->shell.qt_platform().screens();
    screens.show(options_screen_number, run_mode::halted);
    screens.show(results_screen_number, run_mode::halted);
    QCOMPARE(app->shown(), results_screen_number);
    QVERIFY(!app->text(control::numticket).isEmpty());
    QVERIFY(!app->text(control::lines[0]).isEmpty());
}

void QtScreens::splash_shows_the_title_at_seven_seconds_and_not_before() {
    app->start();
    driver.step(6980);
    QCOMPARE(app->shown(), splash_screen_number);
    driver.step(40);
    QCOMPARE(app->shown(), title_screen_number);
    QCOMPARE(app->item(control::logo)->width(), 0.0);
}

void QtScreens::splash_logo_keeps_its_share_of_width_data() {
    QTest::addColumn<int>("ms");
    QTest::addColumn<double>("share");
    QTest::newRow("halfway through, the logo has lost only a thirty-second") << 3500 << 0.96875;
    QTest::newRow("at 5.6 s a quarter is gone") << 5600 << 0.75;
    QTest::newRow("at 6.3 s half is gone") << 6300 << 0.5;
}

void QtScreens::splash_logo_keeps_its_share_of_width() {
    QFETCH(int, ms);
    QFETCH(double, share);
    const double start = app->item(control::logo)->width();
    QVERIFY(start > 0);
    app->start();
    driver.step(ms);
    QCOMPARE(app->item(control::logo)->width(), start * share);
}

void QtScreens::a_press_on_bp_reaches_the_options_before_the_release() {
    app->to_title();
    app->press_down(control::bp);
    QCOMPARE(app->shown(), options_screen_number);
    QCOMPARE(app->shell.qt_platform().sound().plays_requested(), 1);
    app->release();
    QCOMPARE(app->shown(), options_screen_number);
}

void QtScreens::back_and_menu_are_taken_on_press_and_release_data() {
    QTest::addColumn<int>("qt_key");
    QTest::addColumn<bool>("on_title");
    QTest::addColumn<bool>("ends");
    QTest::newRow("Back on the splash ends the run") << int(Qt::Key_Back) << false << true;
    QTest::newRow("Back on the title shows the splash") << int(Qt::Key_Back) << true << false;
    QTest::newRow("Menu on the splash stays") << int(Qt::Key_Menu) << false << false;
    QTest::newRow("Menu on the title shows the splash") << int(Qt::Key_Menu) << true << false;
    QTest::newRow("Escape stands for Back on a desktop") << int(Qt::Key_Escape) << true << false;
}

// Every row ends on the splash screen; the title follows 7 s later unless the run has ended.
void QtScreens::back_and_menu_are_taken_on_press_and_release() {
    QFETCH(int, qt_key);
    QFETCH(bool, on_title);
    QFETCH(bool, ends);
    if (on_title)
        app->to_title();
    else
        app->start();
    QKeyEvent down(QEvent::KeyPress, qt_key, Qt::NoModifier);
    QVERIFY(QCoreApplication::sendEvent(&app->shell.window(), &down));
    QKeyEvent up(QEvent::KeyRelease, qt_key, Qt::NoModifier);
    QVERIFY(QCoreApplication::sendEvent(&app->shell.window(), &up));
    QCOMPARE(app->shown(), splash_screen_number);
    QCOMPARE(app->ended, ends);
    if (on_title) {
        QQuickItem* logo = app->item(control::logo);
        QCOMPARE(logo->width(), logo->property("layoutWidth").toReal());
    }
    driver.step(7100);
    QCOMPARE(app->shown(), ends ? splash_screen_number : title_screen_number);
}

void QtScreens::other_keys_are_left_alone() {
    app->to_title();
    QTest::keyClick(&app->shell.window(), Qt::Key_A);
    QTest::keyClick(&app->shell.window(), Qt::Key_Space);
    QCOMPARE(app->shown(), title_screen_number);
    QVERIFY(!app->ended);
}

void QtScreens::n_mas_after_a_round_trip_raises_the_pool_by_one_with_one_click() {
    app->to_title();
    app->press(control::bp);
    app->press(control::boton_play);
    QCOMPARE(app->shown(), results_screen_number);
    QVERIFY(app->text("l0").size() > 0);
    app->press(control::bmenu);
    QCOMPARE(app->shown(), options_screen_number);
    const int clicks = app->shell.qt_platform().sound().plays_requested();
    app->press(control::n_mas);
    QCOMPARE(app->text(control::numeros), QStringLiteral("8"));
    QCOMPARE(app->shell.qt_platform().sound().plays_requested(), clicks + 1);
}

// "4/5" over 31 numbers has no wheel. The button's place stays, so a finger stepping the pool
// finds the same buttons where they were.
void QtScreens::a_hidden_play_button_takes_no_press_and_moves_nothing() {
    app->to_title();
    app->press(control::bp);
    app->press(control::g_mas);
    app->press(control::g_mas);
    for (int n = 7; n < 30; ++n)
        app->press(control::n_mas);
    QVERIFY(app->item(control::boton_play)->isVisible());
    const QPointF n_mas_at_30 = app->item(control::n_mas)->mapToScene(QPointF(0, 0));
    app->press(control::n_mas);
    QCOMPARE(app->text(control::numeros), QStringLiteral("31"));
    QCOMPARE(app->text(control::tickets), QString());
    QVERIFY(!app->item(control::boton_play)->isVisible());
    QVERIFY(QQuickTest::qWaitForPolish(&app->shell.window()));
    QCOMPARE(app->item(control::n_mas)->mapToScene(QPointF(0, 0)), n_mas_at_30);
    app->press(control::boton_play);
    QCOMPARE(app->shown(), options_screen_number);
}

// Checked on each screen while it is shown: the hidden ones are not laid out.
void QtScreens::every_named_control_is_placed_and_large_enough_to_touch() {
    const auto check_screen = [this](int screen) {
        QCOMPARE(app->shown(), screen);
        QVERIFY(QQuickTest::qWaitForPolish(&app->shell.window()));
        for (const control_row& row : control_table) {
            if (row.role != control_role::button || row.screen != screen) continue;
            QQuickItem* control = app->item(row.name);
            const QString name = control->objectName();
            QVERIFY2(control->width() >= 48 && control->height() >= 48, qPrintable(name));
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(),
                     qPrintable(name));
        }
    };
    app->to_title();
    check_screen(title_screen_number);
    app->press(control::bp);
    check_screen(options_screen_number);
    app->press(control::boton_play);
    check_screen(results_screen_number);
}

void QtScreens::every_screen_is_drawn_data() {
    QTest::addColumn<QString>("scheme");
    QTest::newRow("on a light system palette") << QStringLiteral("light");
    QTest::newRow("on a dark system palette") << QStringLiteral("dark");
    QTest::newRow("in landscape") << QStringLiteral("landscape");
}

// Fewer colours than this is a blank or broken screen; a drawn one has text and shading.
constexpr int drawn_colour_minimum = 12;

static int colour_count(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}

// The four screens as a player sees them, saved as PNG files in the build folder.
void QtScreens::every_screen_is_drawn() {
    QFETCH(QString, scheme);
    if (scheme == QStringLiteral("landscape")) {
        app->shell.window().resize(640, 360);
        QTRY_COMPARE(app->shell.window().width(), 640);
    }
    const QSize window_size = app->shell.window().size();
    app->start();
    driver.step(1500);
    QImage shots[4];
    shots[0] = app->grab(scheme + QStringLiteral("-1-splash.png"));
    driver.step(5600);
    shots[1] = app->grab(scheme + QStringLiteral("-2-title.png"));
    app->press(control::bp);
    for (int n = 7; n < 11; ++n)
        app->press(control::n_mas);
    app->press(control::g_mas);
    shots[2] = app->grab(scheme + QStringLiteral("-3-options.png"));
    app->press(control::boton_play);
    shots[3] = app->grab(scheme + QStringLiteral("-4-results.png"));
    for (const QImage& shot : shots) {
        QCOMPARE(shot.size(), window_size);
        QVERIFY(colour_count(shot) >= drawn_colour_minimum);
    }
    for (int i = 1; i < 4; ++i)
        QVERIFY(shots[i] != shots[i - 1]);
}

QTEST_MAIN(QtScreens)
#include "qt_screens_test.moc"
