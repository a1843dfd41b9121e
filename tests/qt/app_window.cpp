// SPDX-License-Identifier: MIT
#include "tests/qt/app_window.h"

#include <QtQuickTest/quicktest.h>

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

namespace wheelwright::tests {

// Drives the real window from a test with mouse events at the middle of named items. Positions
// come from middle_of, which waits for the layout first, and item ends the process for an unknown
// name, so its callers need no null check. Construction waits until the window is exposed.
app_window::app_window(manual_animation_driver& driver)
    : shell([this] { ended = true; }), driver_(driver) {
    if (!QTest::qWaitForWindowExposed(&shell.window())) qFatal("the window was never exposed");
}

void app_window::to_title() {
    start();
    driver_.step(7100);
}

QQuickItem* app_window::item(std::string_view name) {
    // The view need not end in a null character, so its length is passed along.
    auto* found = shell.window().findChild<QQuickItem*>(
        QString::fromUtf8(name.data(), qsizetype(name.size())));
    if (!found) qFatal("no item named %s", std::string(name).c_str());
    return found;
}

QPoint app_window::middle_of(std::string_view name) {
    if (!QQuickTest::qWaitForPolish(&shell.window())) qWarning("the window was not laid out");
    QQuickItem* target = item(name);
    return target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
}

void app_window::press_down(std::string_view name) {
    // Kept for release, which must hit the same point even if the item has moved or gone since.
    pressed_at_ = middle_of(name);
    QTest::mousePress(&shell.window(), Qt::LeftButton, {}, pressed_at_);
}

void app_window::release() {
    QTest::mouseRelease(&shell.window(), Qt::LeftButton, {}, pressed_at_);
}

void app_window::drag(std::string_view name, int dx, int dy) {
    const QPoint from = middle_of(name);
    const QPoint to = from + QPoint(dx, dy);
    QTest::mousePress(&shell.window(), Qt::LeftButton, {}, from);
    // Four moves lead to the end point; a dx of 40 passes 10, 20, 30 and 40.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(&shell.window(), from + (to - from) * step / 4);
    QTest::mouseRelease(&shell.window(), Qt::LeftButton, {}, to);
}

void app_window::press(std::string_view name) {
    press_down(name);
    release();
}

QImage app_window::grab(const QString& file) {
    if (!QQuickTest::qWaitForPolish(&shell.window()))
        qWarning("the window was not laid out before %s", qPrintable(file));
    QImage image = shell.window().grabWindow();
    image.save(QStringLiteral(WHEELWRIGHT_SCREENSHOT_DIR) + QLatin1Char('/') + file);
    return image;
}

void take_the_rows_palette() {
    // Rows whose tag does not contain dark keep the palette in force.
    if (!QString::fromLatin1(QTest::currentDataTag()).contains(QStringLiteral("dark"))) return;
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x24));
    dark.setColor(QPalette::WindowText, Qt::white);
    QGuiApplication::setPalette(dark);
}

void restore_the_default_palette() {
    QGuiApplication::setPalette(QPalette());
    // Lets the palette change reach the window before the next test begins.
    QCoreApplication::processEvents();
}

}  // namespace wheelwright::tests
