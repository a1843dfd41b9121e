// SPDX-License-Identifier: MIT
#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <functional>

#include "platform/platform.h"
#include "platform/qt/qt_animator.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_run.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_sound.h"
#include "platform/qt/qt_timers.h"
#include "platform/qt/text_sharing_factory.h"
#include "platform/qt/window_destroyed_watch.h"
#include "platform/screen_stack.h"
#include "platform/system_random_source.h"

namespace wheelwright::qtquick {

// The platform on Qt Quick: the window's item named "screens" holds the screens in the order of
// the sequence (the one in front given by its currentIndex), and every other control is found by
// its objectName. A stack may hold back all but its first screen until build_deferred(), and a
// screen longer still, until the one before it is shown; a screen is complete once it is shown.
class qt_platform {
  public:
    // `end_run` ends the event loop by default; tests pass their own to stay alive.
    qt_platform(QQuickWindow& window, QUrl sample_folder, std::function<void()> end_run = {});

    qt_platform(const qt_platform&) = delete;
    qt_platform& operator=(const qt_platform&) = delete;

    // The Qt parts behind the application's interfaces.
    platform& as_platform() { return platform_; }

    // Builds the screens a stack holds back for after the first frame (its "built" property);
    // their controls can be found from then on. A screen the stack keeps for later is not among
    // them: its controls can be found once it is shown.
    void build_deferred();

    screen_stack& screens() { return screens_; }
    qt_controls& controls() { return controls_; }
    qt_sound& sound() { return sound_; }
    qt_animator& animation() { return animator_; }
    qt_services& services() { return services_; }
    qt_timers& timers() { return timers_; }

  private:
    static QQuickItem& find_stack(QQuickWindow& window);
    void present(int number);

    qt_run run_;
    QQuickItem& stack_;
    screen_stack screens_;
    qt_controls controls_;
    qt_keys keys_;
    qt_sound sound_;
    qt_animator animator_;
    qt_services services_;
    system_random_source random_;
    qt_timers timers_{run_};
    std::unique_ptr<text_sharing> sharing_ = make_text_sharing();
    platform platform_{screens_,  controls_, keys_,   sound_,   animator_,
                       services_, random_,   timers_, *sharing_};
    window_destroyed_watch window_watch_;
};

}  // namespace wheelwright::qtquick
