// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "lifecycle/app_lifecycle.h"
#include "lifecycle/botones_android.h"
#include "lifecycle/lifecycle_constants.h"
#include "screens/advert_steps.h"
#include "tests/app/app_on_sim.h"

namespace wheelwright::tests {

// Plays a clip on the simulated platform's clock from the moment it is placed, one frame per
// frame tick, as a screen's layout would.
class placed_clip {
  public:
    placed_clip(sim::sim_platform& sim, std::shared_ptr<botones_android> clip)
        : clip_(std::move(clip)), placed_at_(sim.clock().now()) {
        sim.clock().on_time_change([this, clip_seen = std::weak_ptr(clip_)](auto now) {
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

// The lifecycle is tested without adverts: their steps request and show nothing.
class adverts_not_built final : public advert_steps {
  public:
    void on_splash_entry() override {}
    void on_results_entry() override {}
};

// The application with its real lifecycle on a simulated sim.
class LifecycleOnSim : public ::testing::Test {
  protected:
    void start() { sim.screens().start(); }
    void to_title() {
        start();
        sim.advance(std::chrono::seconds(7));
    }
    double bar() { return sim.width(control::barra_para_salir); }
    std::size_t countdowns() {
        return sim.animation().running_on(sim.controls().object(control::barra_para_salir));
    }
    int keep_awake_requests() { return sim.services().keep_awake_requests(); }
    int shown() { return sim.screens().shown(); }

    std::unique_ptr<placed_clip> place_clip() {
        return std::make_unique<placed_clip>(sim,
                                             botones_android::create(sim.keys(), sim.services()));
    }

    std::vector<sim::control_placement> layout_ = app_layout();
    sim::sim_platform sim{4, layout_};
    adverts_not_built adverts;
    app_lifecycle lifecycle{sim.as_platform()};
    wheel_app app{sim.as_platform(), adverts, lifecycle};
};

}  // namespace wheelwright::tests
