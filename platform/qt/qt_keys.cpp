// SPDX-License-Identifier: MIT
#include "platform/qt/qt_keys.h"

#include <QKeyEvent>

namespace wheelwright::qtquick {

qt_keys::qt_keys(QObject& window, const qt_run& run) : run_(run) {
    window.installEventFilter(this);
}

void qt_keys::add_key_down_handler(handler_id id, handler_list<key_event>::handler handler,
                                   holding how, std::shared_ptr<const void> owner) {
    handlers_.add(id, std::move(handler), how, std::move(owner));
}

key qt_keys::key_for(int qt_key) {
    switch (qt_key) {
        case Qt::Key_Back:
        case Qt::Key_Escape:
            return key::back;
        case Qt::Key_Menu:
            return key::menu;
        default:
            return key::other;
    }
}

bool qt_keys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        const int code = static_cast<QKeyEvent*>(event)->key();
        if (taken_.count(code) == 0) return QObject::eventFilter(watched, event);
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) taken_.erase(code);
        event->accept();
        return true;
    }
    if (event->type() != QEvent::KeyPress || run_.exited)
        return QObject::eventFilter(watched, event);

    const int code = static_cast<QKeyEvent*>(event)->key();
    key_event down(key_for(code));
    handlers_.run(down);
    if (!down.default_prevented()) return QObject::eventFilter(watched, event);
    taken_.insert(code);
    event->accept();
    return true;
}

}  // namespace wheelwright::qtquick
