// SPDX-License-Identifier: MIT
#pragma once

#include <QAnimationDriver>
#include <QTimer>
#include <QtGlobal>

namespace wheelwright::qtquick {

// Animation time that follows the clock. Qt Quick's threaded render loop installs a driver
// that adds one assumed refresh interval (1/60 s on most screens) per frame, so animations run
// fast or slow wherever frames come at another rate: 4 % fast on a virtual display whose frames
// come every 16 ms, off on any 90 or 120 Hz phone that reports 60. This one advances on a
// precise timer and reports the time actually elapsed since it started, so a 7 s animation
// takes 7 s whatever the frames do. Installed before the first window, it is the one Qt uses.
class clock_animation_driver final : public QAnimationDriver {
  public:
    clock_animation_driver();

  protected:
    void start() override;
    void stop() override;

  private:
    QTimer ticks_;
};

// While it lives, Qt's warning that the render loop found another driver installed is not
// printed: that refusal is intended. Every other message passes on to the handler before it.
class render_loop_driver_refusal final {
  public:
    render_loop_driver_refusal();
    ~render_loop_driver_refusal();
    render_loop_driver_refusal(const render_loop_driver_refusal&) = delete;
    render_loop_driver_refusal& operator=(const render_loop_driver_refusal&) = delete;
};

}  // namespace wheelwright::qtquick
