// SPDX-License-Identifier: MIT
// Built for Android only.
#pragma once

#include <QCoreApplication>
#include <QJniObject>
#include <QtGlobal>

namespace wheelwright::qtquick {

// The activity (or, without one, the service) as a QJniObject.
inline QJniObject android_activity() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    // Since Qt 6.7 context() gives a typed object (QtJniTypes::Context) that converts to a
    // QJniObject. Not compiled on the build machine: its Qt is 6.4; only a Qt for Android kit
    // of 6.7 or later reaches this branch.
    return QNativeInterface::QAndroidApplication::context();
#else
    // Before Qt 6.7 context() gives a plain jobject.
    return QJniObject(QNativeInterface::QAndroidApplication::context());
#endif
}

}  // namespace wheelwright::qtquick
