// SPDX-License-Identifier: MIT
#include "ads/android/android_advertising_service.h"

#include <QCoreApplication>
#include <QJniEnvironment>
#include <QJniObject>

namespace wheelwright::android {
namespace {

constexpr const char* bridge = "org/wheelwright/app/InterstitialBridge";

// The activity is asked for at every call and never kept: it may be recreated at any time.
// context() is a jobject before Qt 6.7 and a QJniObject since; both convert.
QJniObject activity() {
    return QJniObject(QNativeInterface::QAndroidApplication::context());
}

bool have_activity() {
    return QNativeInterface::QAndroidApplication::isActivityContext();
}

QJniObject java_string(std::string_view text) {
    return QJniObject::fromString(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

// The helper calls this on the Android main thread with the handle it was given; the service
// is only ever touched on its own thread, through the queued call.
void JNICALL on_dismissed(JNIEnv*, jclass, jlong handle) {
    auto* service = reinterpret_cast<android_advertising_service*>(handle);
    QMetaObject::invokeMethod(
        service, [service] { service->notify_dismissal(); }, Qt::QueuedConnection);
}

void register_natives() {
    QJniEnvironment env;
    const JNINativeMethod methods[] = {
        {"onDismissed", "(J)V", reinterpret_cast<void*>(on_dismissed)}};
    env.registerNativeMethods(bridge, methods, 1);
}

}  // namespace

android_advertising_service::android_advertising_service() {
    register_natives();
    QJniObject::callStaticMethod<void>(bridge, "attach", "(J)V",
                                       static_cast<jlong>(reinterpret_cast<intptr_t>(this)));
}

// No close reported after this reaches the gone service.
android_advertising_service::~android_advertising_service() {
    QJniObject::callStaticMethod<void>(bridge, "detach", "()V");
}

void android_advertising_service::initialise(std::string_view) {
    if (!have_activity()) return;
    QJniObject::callStaticMethod<void>(bridge, "initialise", "(Landroid/app/Activity;)V",
                                       activity().object());
}

// The SDK never shows on load by itself, so show_when_loaded has nothing to switch.
void android_advertising_service::request_interstitial(std::string_view ad_unit_id, bool) {
    if (!have_activity()) return;
    QJniObject::callStaticMethod<void>(bridge, "request",
                                       "(Landroid/app/Activity;Ljava/lang/String;)V",
                                       activity().object(), java_string(ad_unit_id).object());
}

bool android_advertising_service::interstitial_ready() const {
    return QJniObject::callStaticMethod<jboolean>(bridge, "isReady", "()Z");
}

void android_advertising_service::show_interstitial() {
    if (!have_activity()) return;
    QJniObject::callStaticMethod<void>(bridge, "show", "(Landroid/app/Activity;)V",
                                       activity().object());
}

void android_advertising_service::add_dismissal_handler(dismissal_handler handler) {
    handlers_.add(std::move(handler));
}

void android_advertising_service::notify_dismissal() {
    handlers_.notify();
}

}  // namespace wheelwright::android
