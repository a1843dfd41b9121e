// SPDX-License-Identifier: MIT
#pragma once

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QVariantAnimation>

namespace wheelwright::tests {

// Animation time that moves only when a test moves it, in frames of 16 ms at most so that a
// completion lands on its own frame. Installed before the first window, it drives QML and
// C++ animations alike.
class manual_animation_driver final : public QAnimationDriver {
  public:
    void step(qint64 ms) {
        // Animations started since the last frame join now, on a frame that moves no time.
        QCoreApplication::processEvents();
        advance();
        QCoreApplication::processEvents();
        while (ms > 0) {
            const qint64 frame = std::min<qint64>(ms, 16);
            now_ += frame;
            ms -= frame;
            advance();
            QCoreApplication::processEvents();
        }
    }
    qint64 elapsed() const override { return now_; }

    // Keeps the driver running for the whole test run: a driver that stops and starts again
    // would take its new start from the wall clock, and frames would no longer line up.
    void keep_running() {
        heartbeat_.setStartValue(0.0);
        heartbeat_.setEndValue(1.0);
        heartbeat_.setDuration(1000);
        heartbeat_.setLoopCount(-1);
        heartbeat_.start();
    }

  private:
    qint64 now_ = 0;
    QVariantAnimation heartbeat_;
};

}  // namespace wheelwright::tests
