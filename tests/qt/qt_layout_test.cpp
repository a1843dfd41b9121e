// SPDX-License-Identifier: MIT
#include <QtQuickTest/quicktest.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "contract/control_names.h"
#include "contract/screen_table.h"
#include "tests/qt/app_window.h"

using namespace wheelwright;
using wheelwright::tests::app_window;
using wheelwright::tests::manual_animation_driver;

// How the screens stand in a window: at the sizes a phone gives, in both orientations, and at
// the smallest the window allows.
class QtLayout : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void the_options_show_count_odds_and_play_without_scrolling_data();
    void the_options_show_count_odds_and_play_without_scrolling();
    void every_screen_keeps_its_words_whole_at_the_smallest_window_data();
    void every_screen_keeps_its_words_whole_at_the_smallest_window();
    void ticket_numbers_stand_in_columns();

  private:
    void resize(QSize size);
    QRectF scene_rect(QQuickItem* item);
    void to_options_with(int guarantee_steps, int pool);

    manual_animation_driver driver;
    std::unique_ptr<app_window> app;
};

void QtLayout::initTestCase() {
    driver.install();
    driver.keep_running();
}

void QtLayout::init() {
    tests::take_the_rows_palette();
    app = std::make_unique<app_window>(driver);
}

void QtLayout::cleanup() {
    app.reset();
    tests::restore_the_default_palette();
}

void QtLayout::resize(QSize size) {
    app->shell.window().resize(size);
    QTRY_COMPARE(app->shell.window().size(), size);
    QTRY_COMPARE(app->shell.window().contentItem()->size(), QSizeF(size));
    QVERIFY(QQuickTest::qWaitForPolish(&app->shell.window()));
}

QRectF QtLayout::scene_rect(QQuickItem* item) {
    return QRectF(item->mapToScene(QPointF(0, 0)), item->size());
}

void QtLayout::to_options_with(int guarantee_steps, int pool) {
    app->to_title();
    app->press(control::bp);
    for (int i = 0; i < guarantee_steps; ++i)
        app->press(control::g_mas);
    for (int n = 7; n < pool; ++n)
        app->press(control::n_mas);
    QVERIFY(QQuickTest::qWaitForPolish(&app->shell.window()));
}

static const std::string_view odds_names[] = {control::odds_pool,          control::odds_match,
                                              control::odds_prize_heading, control::odds_prizes[0],
                                              control::odds_prizes[1],     control::odds_prizes[2]};

void QtLayout::the_options_show_count_odds_and_play_without_scrolling_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("guarantee_steps");
    QTest::addColumn<int>("pool");
    QTest::newRow("portrait, 2/5 with 59") << QSize(360, 640) << 0 << 59;
    QTest::newRow("portrait on a dark palette, 3/5 with 20") << QSize(360, 640) << 1 << 20;
    QTest::newRow("landscape, 2/5 with 59") << QSize(640, 360) << 0 << 59;
    QTest::newRow("landscape, 4/5 with 30") << QSize(640, 360) << 2 << 30;
    QTest::newRow("landscape on a dark palette, 2/5 with 12") << QSize(640, 360) << 0 << 12;
}

// The count, every odds line and play lie wholly in the window as it first shows, and the odds
// lines share one size and show their whole text.
void QtLayout::the_options_show_count_odds_and_play_without_scrolling() {
    QFETCH(QSize, size);
    QFETCH(int, guarantee_steps);
    QFETCH(int, pool);
    resize(size);
    to_options_with(guarantee_steps, pool);
    app->grab(QStringLiteral("options-%1x%2-%3.png")
                  .arg(size.width())
                  .arg(size.height())
                  .arg(QString::fromLatin1(QTest::currentDataTag()).contains(QStringLiteral("dark"))
                           ? QStringLiteral("dark")
                           : QStringLiteral("light")));
    const QRectF window(QPointF(0, 0), QSizeF(size));
    std::vector<std::string_view> names(std::begin(odds_names), std::end(odds_names));
    names.push_back(control::tickets);
    names.push_back(control::boton_play);
    for (const auto name : names) {
        QQuickItem* item = app->item(name);
        QVERIFY2(window.contains(scene_rect(item)), name.data());
    }
    const int size_of_first = app->item(odds_names[0])->property("font").value<QFont>().pixelSize();
    for (const auto name : odds_names) {
        QQuickItem* line = app->item(name);
        QCOMPARE(line->property("font").value<QFont>().pixelSize(), size_of_first);
        QVERIFY2(!line->property("truncated").toBool(), name.data());
    }
    QVERIFY(!app->text(control::odds_prizes[0]).isEmpty());
}

void QtLayout::every_screen_keeps_its_words_whole_at_the_smallest_window_data() {
    QTest::addColumn<bool>("wide");
    QTest::newRow("at the smallest size") << false;
    QTest::newRow("at the smallest height, wider than tall") << true;
}

// Visible texts of the screen in front, with what lies under the given item.
static void each_visible_text(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
    if (!item->isVisible()) return;
    if (item->inherits("QQuickText")) visit(item);
    for (QQuickItem* child : item->childItems())
        each_visible_text(child, visit);
}

// Tall screens scroll, but nothing may be cut at the sides: each text lies across the window's
// width and shows all of itself. 240 x 300 cut the title, so the window is never that small.
void QtLayout::every_screen_keeps_its_words_whole_at_the_smallest_window() {
    QFETCH(bool, wide);
    auto& window = app->shell.window();
    QVERIFY(window.minimumWidth() > 240 && window.minimumHeight() > 300);
    const QSize smallest(wide ? 2 * window.minimumWidth() : window.minimumWidth(),
                         window.minimumHeight());
    const QSize reference = window.size();
    // Each screen is reached at the size the presses are made for, then looked at the smallest.
    const auto check_screen = [&](int screen, const char* name) {
        QCOMPARE(app->shown(), screen);
        resize(smallest);
        each_visible_text(window.contentItem(), [&](QQuickItem* text) {
            if (text->property("text").toString().isEmpty()) return;
            const QRectF box = scene_rect(text);
            const QString where = QStringLiteral("%1: '%2' at %3..%4")
                                      .arg(QLatin1String(name), text->property("text").toString())
                                      .arg(box.left())
                                      .arg(box.right());
            QVERIFY2(box.left() >= 0 && box.right() <= smallest.width() + 0.5, qPrintable(where));
            QVERIFY2(!text->property("truncated").toBool(), qPrintable(where));
            QVERIFY2(text->property("contentWidth").toReal() <= text->width() + 0.5,
                     qPrintable(where));
        });
        resize(reference);
    };
    app->to_title();
    check_screen(title_screen_number, "title");
    app->press(control::bp);
    for (int n = 7; n < 59; ++n)
        app->press(control::n_mas);
    check_screen(options_screen_number, "options");
    app->press(control::boton_play);
    check_screen(results_screen_number, "results");
}

// The number cells of a line, left to right: the text items under the line.
static QList<QQuickItem*> number_cells(QQuickItem* line) {
    QList<QQuickItem*> cells;
    each_visible_text(line, [&](QQuickItem* text) { cells.append(text); });
    std::sort(cells.begin(), cells.end(), [](QQuickItem* a, QQuickItem* b) {
        return a->mapToScene(QPointF(0, 0)).x() < b->mapToScene(QPointF(0, 0)).x();
    });
    return cells;
}

// Each number ends at the same x as the one above it, one digit or two; so the digits of the
// five numbers stand in five columns from line to line.
void QtLayout::ticket_numbers_stand_in_columns() {
    to_options_with(0, 59);
    app->press(control::boton_play);
    QCOMPARE(app->shown(), results_screen_number);
    QList<qreal> column_ends;
    bool one_digit = false;
    bool two_digits = false;
    // The wheel for 59 uses every number, so its pages hold numbers of one and of two digits.
    for (int page = 0; !(one_digit && two_digits); ++page, app->press(control::bde)) {
        QVERIFY(page < 40);
        QVERIFY(QQuickTest::qWaitForPolish(&app->shell.window()));
        for (const auto name : control::lines) {
            const QList<QQuickItem*> cells = number_cells(app->item(name));
            QCOMPARE(cells.size(), 5);
            QStringList numbers;
            for (int i = 0; i < 5; ++i) {
                QQuickItem* cell = cells[i];
                const QString number = cell->property("text").toString();
                numbers.append(number);
                (number.size() == 1 ? one_digit : two_digits) = true;
                const qreal end = cell->mapToScene(QPointF(cell->width(), 0)).x() -
                                  cell->property("rightPadding").toReal();
                QCOMPARE(cell->property("horizontalAlignment").toInt(), int(Qt::AlignRight));
                if (column_ends.size() < 5)
                    column_ends.append(end);
                else
                    QCOMPARE(end, column_ends[i]);
            }
            QCOMPARE(numbers.join(QStringLiteral("  ")), app->text(name));
        }
    }
}

QTEST_MAIN(QtLayout)
#include "qt_layout_test.moc"
