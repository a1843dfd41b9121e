// SPDX-License-Identifier: MIT
#include "lifecycle/qt/exit_bar_item.h"

#include <QAccessible>
#include <QGuiApplication>
#include <cmath>

#include "lifecycle/lifecycle_constants.h"

namespace wheelwright::qtquick {

exit_bar_item::exit_bar_item(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &QQuickItem::visibleChanged, this, &exit_bar_item::follow_display);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            &exit_bar_item::follow_display);
}

double exit_bar_item::full_width() {
    return lifecycle::exit_bar_full_width;
}

int exit_bar_item::countdown_seconds() {
    return static_cast<int>(lifecycle::idle_exit_seconds);
}

// Whole seconds, rounded up: the bar is gone only when no time is left. The width is first
// taken to the millisecond, so that 600 s read back from the width it gave are not 601.
int exit_bar_item::seconds_left() const {
    const double ms = std::round(bar_width_ / full_width() * lifecycle::idle_exit_seconds * 1000);
    return static_cast<int>(std::ceil(ms / 1000));
}

void exit_bar_item::set_bar_width(double width) {
    const int before = seconds_left();
    const bool was_on_display = on_display();
    bar_width_ = width;
    if (seconds_left() == before && on_display() == was_on_display) return;
    emit secondsLeftChanged();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(this, seconds_left());
        QAccessible::updateAccessibility(&changed);
    }
    follow_display();
}

void exit_bar_item::set_screen(int screen) {
    explanation_rule_.set_screen(screen);
}

void exit_bar_item::follow_display() {
    explanation_rule_.set_view(on_display(),
                               QGuiApplication::applicationState() == Qt::ApplicationActive);
}

}  // namespace wheelwright::qtquick
