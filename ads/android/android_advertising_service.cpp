// SPDX-License-Identifier: MIT
// The JNI half of the Android advertising service; built only for Android.
#include "ads/android/android_advertising_service.h"

#include <QCoreApplication>
#include <QJniEnvironment>
#include <QJniObject>

#include "ads/android/bridged_advertising_service.h"

namespace wheelwright::android {
namespace {

constexpr const char* bridge_class = "org/wheelwright/app/InterstitialBridge";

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

// Called by the helper on the Android main thread, under its lock.
void JNICALL on_dismissed(JNIEnv*, jclass, jlong handle, jlong token) {
    bridged_advertising_service::report_dismissal(static_cast<std::intptr_t>(handle), token);
}

void register_natives() {
    QJniEnvironment env;
    const JNINativeMethod methods[] = {
        {"onDismissed", "(JJ)V", reinterpret_cast<void*>(on_dismissed)}};
    env.registerNativeMethods(bridge_class, methods, 1);
}

class jni_interstitial_bridge final : public interstitial_bridge {
  public:
    jni_interstitial_bridge() { register_natives(); }

    void attach(std::intptr_t handle) override {
        QJniObject::callStaticMethod<void>(bridge_class, "attach", "(J)V",
                                           static_cast<jlong>(handle));
    }
    void detach() override { QJniObject::callStaticMethod<void>(bridge_class, "detach", "()V"); }

    void initialise() override {
        if (!have_activity()) return;
        QJniObject::callStaticMethod<void>(bridge_class, "initialise", "(Landroid/app/Activity;)V",
                                           activity().object());
    }
    void request(std::string_view ad_unit_id) override {
        if (!have_activity()) return;
        QJniObject::callStaticMethod<void>(bridge_class, "request",
                                           "(Landroid/app/Activity;Ljava/lang/String;)V",
                                           activity().object(), java_string(ad_unit_id).object());
    }
    bool ready() const override {
        return QJniObject::callStaticMethod<jboolean>(bridge_class, "isReady", "()Z");
    }
    void show(std::int64_t token) override {
        if (!have_activity()) return;
        QJniObject::callStaticMethod<void>(bridge_class, "show", "(Landroid/app/Activity;J)V",
                                           activity().object(), static_cast<jlong>(token));
    }
};

}  // namespace

std::unique_ptr<advertising_service> make_advertising_service() {
    return std::make_unique<bridged_advertising_service>(
        std::make_unique<jni_interstitial_bridge>());
}

}  // namespace wheelwright::android
