// SPDX-License-Identifier: MIT
// The JNI half of the Android advertising service; built only for Android.
#include "ads/android/android_advertising_service.h"

#include <QJniEnvironment>
#include <QJniObject>

#include "ads/android/bridged_advertising_service.h"
#include "ads/android/interstitial_bridge_jni.h"
#include "platform/qt/android_activity.h"

namespace wheelwright::android {
namespace {

namespace jni = bridge_jni;
using qtquick::android_activity;

bool have_activity() {
    return QNativeInterface::QAndroidApplication::isActivityContext();
}

QJniObject java_string(std::string_view text) {
    return QJniObject::fromString(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

template <typename Result, typename... Args>
Result call_bridge(const jni_member& member, Args... args) {
    return QJniObject::callStaticMethod<Result>(member.class_name, member.name, member.descriptor,
                                                args...);
}

// Called by the helper on the Android main thread, under its lock.
void JNICALL on_dismissed(JNIEnv*, jclass, jlong handle, jlong token) {
    bridged_advertising_service::report_dismissal(static_cast<std::intptr_t>(handle), token);
}

void register_natives() {
    QJniEnvironment env;
    // The NDK's jni.h declares the two strings const char*, the JDK's (which the build machine
    // checks this file against) char*; JNI only reads them.
    const JNINativeMethod methods[] = {{const_cast<char*>(jni::on_dismissed.name),
                                        const_cast<char*>(jni::on_dismissed.descriptor),
                                        reinterpret_cast<void*>(on_dismissed)}};
    env.registerNativeMethods(jni::bridge_class, methods, 1);
}

// The activity is asked for at every call and never kept: it may be recreated at any time.
class jni_interstitial_bridge final : public interstitial_bridge {
  public:
    jni_interstitial_bridge() { register_natives(); }

    void attach(std::intptr_t handle) override {
        call_bridge<void>(jni::attach, static_cast<jlong>(handle));
    }
    void detach() override { call_bridge<void>(jni::detach); }

    void initialise() override {
        if (!have_activity()) return;
        call_bridge<void>(jni::initialise, android_activity().object());
    }
    void request(std::string_view ad_unit_id) override {
        if (!have_activity()) return;
        call_bridge<void>(jni::request, android_activity().object(),
                          java_string(ad_unit_id).object());
    }
    bool ready() const override { return call_bridge<jboolean>(jni::is_ready); }
    void show(std::int64_t token) override {
        if (!have_activity()) return;
        call_bridge<void>(jni::show, android_activity().object(), static_cast<jlong>(token));
    }
};

}  // namespace

std::unique_ptr<advertising_service> make_advertising_service() {
    return std::make_unique<bridged_advertising_service>(
        std::make_unique<jni_interstitial_bridge>());
}

}  // namespace wheelwright::android
