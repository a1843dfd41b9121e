// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <vector>

#include "ads/advertising_service.h"
#include "ads/dismissal_handlers.h"
#include "ads/qt/house_advert_settings.h"

namespace wheelwright::qtquick {

// The advertising service of the desktop build: a house interstitial of ours, drawn over the
// whole window. It loads asynchronously, takes every press and the Back key while it covers
// the app, hides what it covers from assistive technologies, and reports its close as a queued
// event on the application's thread. Its close control holds the keyboard's focus meanwhile.
class house_advert_service final : public QObject, public advertising_service {
    Q_OBJECT

  public:
    house_advert_service(QQuickWindow& window, house_advert_settings settings);
    ~house_advert_service() override;

    void initialise(std::string_view ad_unit_id) override;
    void request_interstitial(std::string_view ad_unit_id, bool show_when_loaded) override;
    bool interstitial_ready() const override { return pending_; }
    void show_interstitial() override;
    void add_dismissal_handler(dismissal_handler handler) override;

    bool showing() const { return !overlay_.isNull(); }
    QQuickItem* overlay() const { return overlay_.data(); }

  public slots:
    // The user closes the interstitial: its close control, or the Back key.
    void close();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void loaded();
    void notify_dismissal();
    void hide_covered(const QQuickItem& overlay);
    void show_covered();

    QQuickWindow& window_;
    house_advert_settings settings_;
    QTimer load_timer_;
    bool pending_ = false;
    bool show_when_loaded_ = false;
    QPointer<QQuickItem> overlay_;
    std::vector<QPointer<QQuickItem>> covered_;
    QPointer<QQuickItem> focus_before_;  // where the keyboard's focus goes back to on close
    dismissal_handlers handlers_;
};

}  // namespace wheelwright::qtquick
