// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QQuickItem>
#include <QString>
#include <memory>
#include <string_view>

#include "app/qt_shell.h"
#include "tests/qt/manual_animation_driver.h"

namespace wheelwright::tests {

// The application on the real layouts in an offscreen window, driven as a player would drive
// it: presses at the middle of a control, keys to the window, time through the manual driver.
class app_window {
  public:
    explicit app_window(manual_animation_driver& driver);

    void start() { shell.start(); }
    void to_title();

    // Pointer down and up, once the window is laid out: a finger finds the control where the
    // last frame drew it.
    void press(std::string_view name);
    void press_down(std::string_view name);
    void release();  // where the last press went down
    // Down at the middle of the control, lifted dx, dy from there.
    void drag(std::string_view name, int dx, int dy);

    QQuickItem* item(std::string_view name);
    QString text(std::string_view name) { return item(name)->property("text").toString(); }
    int shown() { return shell.qt_platform().screens().shown(); }

    // The window as drawn, saved under the test's screenshot folder.
    QImage grab(const QString& file);

    bool ended = false;
    qt_shell shell;

  private:
    QPoint middle_of(std::string_view name);

    manual_animation_driver& driver_;
    QPoint pressed_at_;
};

// A row whose data tag names a dark palette runs on one, as on a system in its dark scheme; the
// cleanup puts the default palette back.
void take_the_rows_palette();
void restore_the_default_palette();

}  // namespace wheelwright::tests
