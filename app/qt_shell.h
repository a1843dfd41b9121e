// SPDX-License-Identifier: MIT
#pragma once

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <functional>
#include <memory>

#include "ads/interstitial_adverts.h"
#include "ads/qt/house_advert_service.h"
#include "app/wheel_app.h"
#include "lifecycle/app_lifecycle.h"
#include "platform/qt/qt_platform.h"

namespace wheelwright {

// The application on Qt Quick: the screens' layouts loaded, the platform on their window and
// the application object on the platform. start() builds the screens that wait behind the
// splash screen and shows the splash screen.
class qt_shell {
  public:
    // `end_run` replaces the end of the event loop, for tests that outlive the run; `adverts`
    // says how the house interstitial behaves (by default it never loads, as tests want);
    // tests may also load another main layout in place of ours.
    explicit qt_shell(
        std::function<void()> end_run = {},
        qtquick::house_advert_settings adverts = qtquick::house_advert_settings::none(),
        QUrl main_layout = QUrl(QStringLiteral("qrc:/Wheelwright/Screens/Main.qml")));

    void start();

    // Starts once the window has shown its first frame: before that the layouts have no size,
    // and the splash logo would shrink from a width of nothing.
    void start_on_first_frame();

    QQuickWindow& window() { return *window_; }
    qtquick::qt_platform& qt_platform() { return *qt_platform_; }
    // The desktop's house interstitial; none on a phone.
    qtquick::house_advert_service* house_advert() { return house_advert_; }
    wheel_app& app() { return *app_; }

  private:
    QQmlApplicationEngine engine_;
    QQuickWindow* window_ = nullptr;
    std::unique_ptr<qtquick::qt_platform> qt_platform_;
    void make_advertising_service(qtquick::house_advert_settings adverts);

    std::unique_ptr<advertising_service> advert_service_;
    qtquick::house_advert_service* house_advert_ = nullptr;
    std::unique_ptr<interstitial_adverts> adverts_;
    std::unique_ptr<app_lifecycle> lifecycle_;
    std::unique_ptr<wheel_app> app_;
};

}  // namespace wheelwright
