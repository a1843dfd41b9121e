// SPDX-License-Identifier: MIT
// Built for Android only.
#include "platform/qt/android_activity.h"
#include "platform/qt/android_jni.h"
#include "platform/qt/screen_keeper.h"

namespace wheelwright::qtquick {

namespace {

// android.view.WindowManager.LayoutParams.FLAG_KEEP_SCREEN_ON
constexpr jint flag_keep_screen_on = 0x00000080;

// Runs on the Android main thread, which owns the window.
void add_keep_screen_on_flag() {
    using namespace android_jni;
    const QJniObject window =
        android_activity().callObjectMethod(get_window.name, get_window.descriptor);
    if (window.isValid()) {
        window.callMethod<void>(window_add_flags.name, window_add_flags.descriptor,
                                flag_keep_screen_on);
    }
}

// The flag lasts as long as the window, so it is asked again at every activation, which also
// covers an activity that was recreated.
class android_screen_keeper final : public screen_keeper {
  public:
    void hold() override {
        if (!QNativeInterface::QAndroidApplication::isActivityContext()) {
            path_ = keep_awake_path::none;
            return;
        }
        path_ = keep_awake_path::android_keep_screen_on;
        QNativeInterface::QAndroidApplication::runOnAndroidMainThread([]() -> QVariant {
            add_keep_screen_on_flag();
            return {};
        });
    }
    void behind() override {}
    keep_awake_path path() const override { return path_; }

  private:
    keep_awake_path path_ = keep_awake_path::none;
};

}  // namespace

std::unique_ptr<screen_keeper> make_screen_keeper() {
    return std::make_unique<android_screen_keeper>();
}

}  // namespace wheelwright::qtquick
