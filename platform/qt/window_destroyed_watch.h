// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>
#include <QWindow>
#include <functional>

namespace wheelwright::qtquick {

// Another client may destroy the window outright (XDestroyWindow, as `xdotool windowclose`
// does), which Qt does not notice: the program would run on with nothing on screen. On X11
// this watches for the window's DestroyNotify and reports it once; elsewhere it does nothing.
class window_destroyed_watch final : public QAbstractNativeEventFilter {
  public:
    window_destroyed_watch(const QWindow& window, std::function<void()> destroyed);
    ~window_destroyed_watch() override;
    window_destroyed_watch(const window_destroyed_watch&) = delete;
    window_destroyed_watch& operator=(const window_destroyed_watch&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

  private:
    const QWindow& window_;
    std::function<void()> destroyed_;
    bool reported_ = false;
};

}  // namespace wheelwright::qtquick
