// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractAnimation>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <memory>

#include "lifecycle/botones_android.h"
#include "platform/app_services.h"
#include "platform/keys.h"

namespace wheelwright::qtquick {

// Frame ticks on Qt's animation timer, so a test's animation driver moves them too. Its time
// is the clip's playing time: it stands while paused.
class frame_ticker final : public QAbstractAnimation {
  public:
    frame_ticker(std::function<void(int)> on_time, QObject* parent)
        : QAbstractAnimation(parent), on_time_(std::move(on_time)) {}
    int duration() const override { return -1; }

  protected:
    void updateCurrentTime(int playing_ms) override { on_time_(playing_ms); }

  private:
    std::function<void(int)> on_time_;
};

// The botones_android clip placed by a layout (not final: QML derives its element from it). Its
// children are its artwork, which may follow `frame`. It plays only while it is on display and
// bound to the platform, one frame per frame tick at the application's frame rate, and arms on
// frame 81.
class clip_item : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(BotonesAndroid)
    Q_PROPERTY(int frame READ frame NOTIFY frameChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY frameChanged)

  public:
    explicit clip_item(QQuickItem* parent = nullptr);

    // Gives the clip the platform that its registrations go to; playback may then begin.
    void bind(key_input& keys, app_services& services);

    int frame() const { return clip_ ? clip_->current_frame() : 1; }
    bool playing() const { return clip_ && clip_->playing(); }

  signals:
    void frameChanged();

  private:
    void follow_display();
    void on_time(int playing_ms);

    std::shared_ptr<botones_android> clip_;
    frame_ticks ticks_;
    frame_ticker* ticker_;
};

// Binds every clip that the window's layouts place.
void bind_clips(QObject& window, key_input& keys, app_services& services);

}  // namespace wheelwright::qtquick
