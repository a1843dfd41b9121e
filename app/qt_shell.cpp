// SPDX-License-Identifier: MIT
#include "app/qt_shell.h"

#include <chrono>
#include <stdexcept>

#include "ads/ad_unit.h"
#include "lifecycle/qt/clip_item.h"
#include "lifecycle/qt/exit_bar_accessible.h"
#include "platform/boot_clock.h"
#ifdef Q_OS_ANDROID
#include "ads/android/android_advertising_service.h"
#endif

namespace wheelwright {

qt_shell::qt_shell(std::function<void()> end_run, qtquick::house_advert_settings adverts,
                   const QUrl& main_layout) {
    // Our QML modules sit at the root of the resources (qrc:/Wheelwright/...), where Qt 6.4
    // does not look for imports by itself.
    engine_.addImportPath(QStringLiteral("qrc:/"));
    qtquick::install_exit_bar_accessibility();
    engine_.load(main_layout);
    const auto roots = engine_.rootObjects();
    window_ = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    if (!window_) throw std::runtime_error("the main layout did not load");
    qt_platform_ = std::make_unique<qtquick::qt_platform>(
        *window_, QUrl(QStringLiteral("qrc:/Wheelwright/Sounds/")), std::move(end_run));
    platform& platform = qt_platform_->as_platform();
    make_advertising_service(adverts);
    adverts_ = std::make_unique<interstitial_adverts>(*advert_service_, std::string(ad_unit_id));
    lifecycle_ = std::make_unique<app_lifecycle>(platform);
    app_ = std::make_unique<wheel_app>(platform, *adverts_, *lifecycle_);
    qtquick::bind_clips(*window_, platform.keys, platform.services);
}

// A phone shows the platform's adverts; the desktop its house interstitial, made after the
// platform so that it sees a key before the app's own handler does.
void qt_shell::make_advertising_service([[maybe_unused]] qtquick::house_advert_settings adverts) {
#ifdef Q_OS_ANDROID
    advert_service_ = android::make_advertising_service();
#else
    auto house = std::make_unique<qtquick::house_advert_service>(*window_, adverts);
    house_advert_ = house.get();
    advert_service_ = std::move(house);
#endif
}

// The splash screen's 7 s are counted from its first frame: its animation starts before the
// screens behind it are built, which takes a noticeable part of a second on a slow device.
void qt_shell::start() {
    qt_platform_->screens().start();
    qt_platform_->build_deferred();
}

// The first frame already shows the splash logo at its full width: the logo's curve counts
// from that frame's swap, noted on the render thread where it happens, not from the moment
// this thread hears of it. From then on the splash animation, shown anew, waits for the frame
// that shows it.
void qt_shell::start_on_first_frame() {
    QObject::connect(
        window_, &QQuickWindow::frameSwapped, window_,
        [this] {
            const std::chrono::milliseconds shown_at = boot_clock_now();
            QMetaObject::invokeMethod(
                window_,
                [this, shown_at] {
                    qtquick::qt_animator& animation = qt_platform_->animation();
                    animation.follow_frames_of(*window_);
                    animation.next_shown_since(shown_at);
                    start();
                },
                Qt::QueuedConnection);
        },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
}

}  // namespace wheelwright
