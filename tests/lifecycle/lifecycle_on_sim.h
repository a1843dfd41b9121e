// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "lifecycle/app_lifecycle.h"
#include "lifecycle/botones_android.h"
#include "lifecycle/lifecycle_constants.h"
#include "tests/app/app_on_sim.h"

namespace wheelwright::testing {

// Plays a clip on the simulated device's clock from the moment it is placed, one frame per
// frame tick, as a screen's layout would.
class placed_clip {
  public:
    placed_clip(sim::sim_platform& device, std::shared_ptr<botones_android> clip)
        : clip_(std::move(clip)), placed_at_(device.clock().now()) {
        device.clock().on_time_change([this, clip_seen = std::weak_ptr(clip_)](auto now) {
            const auto playing = clip_seen.lock();
            if (playing && ticks_.due((now - placed_at_).count())) playing->advance();
        });
    }

    // The layout takes the clip away; only the platform's registrations may keep it alive.
    void remove() { clip_.reset(); }
    const botones_android& clip() const { return *clip_; }

  private:
    std::shared_ptr<botones_android> clip_;
    sim::milliseconds placed_at_;
    frame_ticks ticks_{lifecycle::frames_per_second};
};

// Playback time for the clip to make its 80 frame advances from frame 1 to frame 81.
inline constexpr auto clip_arming_time = std::chrono::milliseconds(2670);

// The application with its real lifecycle on a simulated device.
class LifecycleOnSim : public ::testing::Test {
  protected:
    void start() { device.screens().start(); }
    void to_title() {
        start();
        device.advance(std::chrono::seconds(7));
    }
    double bar() { return device.width(control::barra_para_salir); }
    std::size_t countdowns() {
        return device.animation().running_on(device.controls().object(control::barra_para_salir));
    }
    int keep_awake_requests() { return device.services().keep_awake_requests(); }
    int shown() { return device.screens().shown(); }

    std::unique_ptr<placed_clip> place_clip() {
        return std::make_unique<placed_clip>(
            device, botones_android::create(device.keys(), device.services()));
    }

    std::vector<sim::control_placement> layout_ = app_layout();
    sim::sim_platform device{4, layout_};
    platform bundle = device.bundle();
    adverts_not_built adverts;
    app_lifecycle lifecycle{bundle};
    wheel_app app{bundle, adverts, lifecycle};
};

}  // namespace wheelwright::testing
