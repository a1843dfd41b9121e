// SPDX-License-Identifier: MIT
// Built for Android only.
#pragma once

#include <QCoreApplication>
#include <QJniObject>
#include <QtGlobal>

namespace wheelwright::qtquick {

// The activity as a QJniObject: context() gives a jobject before Qt 6.7, and since then a
// QJniObject or a typed object that converts to one.
inline QJniObject android_activity() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    return QNativeInterface::QAndroidApplication::context();
#else
    return QJniObject(QNativeInterface::QAndroidApplication::context());
#endif
}

}  // namespace wheelwright::qtquick
