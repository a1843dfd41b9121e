// SPDX-License-Identifier: MIT
#include "tests/qt/app_window.h"

#include <QtQuickTest/quicktest.h>

#include <QTest>

namespace wheelwright::tests {

app_window::app_window(manual_animation_driver& driver)
    : shell([this] { ended = true; }), driver_(driver) {
    if (!QTest::qWaitForWindowExposed(&shell.window())) qFatal("the window was never exposed");
}

void app_window::to_title() {
    start();
    driver_.step(7100);
}

QQuickItem* app_window::item(std::string_view name) {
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
    pressed_at_ = middle_of(name);
    QTest::mousePress(&shell.window(), Qt::LeftButton, {}, pressed_at_);
}

void app_window::release() {
    QTest::mouseRelease(&shell.window(), Qt::LeftButton, {}, pressed_at_);
}

void app_window::press(std::string_view name) {
    press_down(name);
    release();
}

QImage app_window::grab(const QString& file) {
    if (!QQuickTest::qWaitForPolish(&shell.window()))
        qWarning("the window was not laid out before %s", qPrintable(file));
    const QImage image = shell.window().grabWindow();
    image.save(QStringLiteral(WHEELWRIGHT_SCREENSHOT_DIR) + QLatin1Char('/') + file);
    return image;
}

}  // namespace wheelwright::tests
