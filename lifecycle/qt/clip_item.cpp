// SPDX-License-Identifier: MIT
#include "lifecycle/qt/clip_item.h"

#include "lifecycle/lifecycle_constants.h"

namespace wheelwright::qtquick {

clip_item::clip_item(QQuickItem* parent)
    : QQuickItem(parent),
      ticks_(lifecycle::frames_per_second),
      ticker_(new frame_ticker([this](int ms) { on_time(ms); }, this)) {
    connect(this, &QQuickItem::visibleChanged, this, &clip_item::follow_display);
    connect(this, &QQuickItem::windowChanged, this, &clip_item::follow_display);
}

void clip_item::bind(key_input& keys, app_services& services) {
    if (clip_) return;
    clip_ = botones_android::create(keys, services);
    follow_display();
}

// Off display, on a screen that is not shown, the clip stands on its frame.
void clip_item::follow_display() {
    const bool on_display = clip_ && clip_->playing() && isVisible() && window();
    if (!on_display) {
        if (ticker_->state() == QAbstractAnimation::Running) ticker_->pause();
        return;
    }
    if (ticker_->state() == QAbstractAnimation::Paused) ticker_->resume();
    if (ticker_->state() == QAbstractAnimation::Stopped) ticker_->start();
}

void clip_item::on_time(int playing_ms) {
    if (!clip_ || !ticks_.due(playing_ms)) return;
    clip_->advance();
    emit frameChanged();
    if (!clip_->playing()) ticker_->stop();
}

void bind_clips(QObject& window, key_input& keys, app_services& services) {
    for (clip_item* clip : window.findChildren<clip_item*>())
        clip->bind(keys, services);
}

}  // namespace wheelwright::qtquick
