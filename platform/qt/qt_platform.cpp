// SPDX-License-Identifier: MIT
#include "platform/qt/qt_platform.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <stdexcept>

namespace wheelwright::qtquick {

namespace {
void end_event_loop() {
    QCoreApplication::exit(0);
}
}  // namespace

QQuickItem& qt_platform::find_stack(QQuickWindow& window) {
    auto* stack = window.findChild<QQuickItem*>(QStringLiteral("screens"));
    if (!stack) throw std::out_of_range("the main layout has no item named screens");
    return *stack;
}

QQmlEngine& qt_platform::engine_of(QQuickWindow& window) {
    QQmlEngine* engine = qmlEngine(&window);
    if (!engine) throw std::invalid_argument("the window was not made by a QML engine");
    return *engine;
}

qt_platform::qt_platform(QQuickWindow& window, QUrl sample_folder, std::function<void()> end_run)
    : stack_(find_stack(window)),
      screens_(static_cast<int>(stack_.childItems().size()), [this](int n) { present(n); }),
      controls_(window, run_),
      keys_(window, run_),
      sound_(std::move(sample_folder), engine_of(window)),
      animator_(run_),
      services_(
          run_, [this] { animator_.stop_everything(); },
          end_run ? std::move(end_run) : std::function<void()>(&end_event_loop),
          [this] { animator_.catch_up(); }) {}

void qt_platform::build_deferred() {
    // A stack without the property builds all its screens at once.
    if (stack_.property("built").isValid()) stack_.setProperty("built", true);
}

// A screen shown anew comes up as its layout placed it: an item that declares layoutWidth
// gets that width back. One that still has it keeps its binding, and so follows the window.
void qt_platform::present(int number) {
    QQuickItem* screen = stack_.childItems().at(number - 1);
    for (QQuickItem* item : screen->findChildren<QQuickItem*>()) {
        const QVariant layout_width = item->property("layoutWidth");
        if (layout_width.isValid() && item->width() != layout_width.toReal())
            item->setWidth(layout_width.toReal());
    }
    stack_.setProperty("currentIndex", number - 1);
}

}  // namespace wheelwright::qtquick
