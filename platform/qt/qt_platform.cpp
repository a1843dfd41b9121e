// SPDX-License-Identifier: MIT
#include "platform/qt/qt_platform.h"

#include <QCoreApplication>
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

qt_platform::qt_platform(QQuickWindow& window, QUrl sample_folder, std::function<void()> end_run)
    : stack_(find_stack(window)),
      screens_(static_cast<int>(stack_.childItems().size()), [this](int n) { present(n); }),
      controls_(window, run_),
      keys_(window, run_),
      sound_(std::move(sample_folder)),
      animator_(run_),
      services_(
          run_, [this] { animator_.stop_everything(); },
          end_run ? std::move(end_run) : std::function<void()>(&end_event_loop),
          [this] { animator_.catch_up(); }),
      // A window destroyed from outside ends the run as a normal exit would.
      window_watch_(window, [this] { services_.exit(); }) {}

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
