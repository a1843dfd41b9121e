// SPDX-License-Identifier: MIT
#include "lifecycle/qt/exit_bar_accessible.h"

#include <QQuickWindow>

namespace wheelwright::qtquick {

namespace {
// Matched on the object, not the class name: QML derives its own class from ours, and Qt
// Quick's factory would describe that one as a plain item. Ours is installed after Qt Quick's,
// so it is asked first.
QAccessibleInterface* describe_exit_bar(const QString&, QObject* object) {
    auto* bar = qobject_cast<exit_bar_item*>(object);
    return bar ? new exit_bar_accessible(*bar) : nullptr;
}
}  // namespace

QAccessibleInterface* exit_bar_accessible::parent() const {
    return bar().window() ? QAccessible::queryAccessibleInterface(bar().window()) : nullptr;
}

QString exit_bar_accessible::text(QAccessible::Text kind) const {
    switch (kind) {
        case QAccessible::Name:
            return bar().name();
        case QAccessible::Description:
            return bar().explanation();
        case QAccessible::Value:
            return QString::number(bar().seconds_left());
        default:
            return {};
    }
}

QAccessible::State exit_bar_accessible::state() const {
    QAccessible::State state;
    state.invisible = !bar().on_display() || !bar().window() || !bar().window()->isVisible();
    state.readOnly = true;
    return state;
}

QRect exit_bar_accessible::rect() const {
    if (!bar().window()) return {};
    const QRectF in_scene = bar().mapRectToScene(QRectF(0, 0, bar().width(), bar().height()));
    return QRect(bar().window()->mapToGlobal(in_scene.topLeft().toPoint()),
                 in_scene.size().toSize());
}

void* exit_bar_accessible::interface_cast(QAccessible::InterfaceType kind) {
    if (kind == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleObject::interface_cast(kind);
}

void install_exit_bar_accessibility() {
    QAccessible::installFactory(describe_exit_bar);
}

}  // namespace wheelwright::qtquick
