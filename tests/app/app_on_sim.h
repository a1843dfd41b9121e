// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/wheel_app.h"
#include "contract/control_names.h"
#include "contract/screen_table.h"
#include "platform/sim/sim_platform.h"

namespace wheelwright::tests {

using namespace std::chrono_literals;

inline constexpr double logo_layout_width = 240;

// The simulated layout places every control of the app's table on its screen.
inline std::vector<sim::control_placement> app_layout() {
    std::vector<sim::control_placement> layout;
    for (const control_row& row : control_table) {
        const auto kind = row.role == control_role::text     ? sim::control_kind::text
                          : row.role == control_role::button ? sim::control_kind::button
                                                             : sim::control_kind::object;
        const double width = row.name == control::logo ? logo_layout_width : 0;
        layout.push_back({row.name, kind, row.screen, width});
    }
    return layout;
}

// Writes down each call of the advert and lifecycle steps, with what stood at that moment.
struct step_journal {
    std::vector<std::string> calls;
};

class recorded_adverts final : public advert_steps {
  public:
    recorded_adverts(step_journal& journal, sim::sim_platform& sim)
        : journal_(journal), sim_(sim) {}
    void on_splash_entry() override { note("adverts.splash"); }
    void on_results_entry() override { note("adverts.results"); }

    std::size_t random_taken_at_results = 0;
    int logo_animations_at_splash = 0;

  private:
    void note(const char* what) {
        journal_.calls.push_back(what);
        random_taken_at_results = sim_.random().taken();
        logo_animations_at_splash =
            static_cast<int>(sim_.animation().running_on(sim_.controls().object(control::logo)));
    }
    step_journal& journal_;
    sim::sim_platform& sim_;
};

class recorded_lifecycle final : public lifecycle_steps {
  public:
    explicit recorded_lifecycle(step_journal& journal) : journal_(journal) {}
    void register_on_splash() override { journal_.calls.push_back("lifecycle.splash"); }

  private:
    step_journal& journal_;
};

// The application on a simulated sim, with ways to walk it to each screen by real presses.
class AppOnSim : public ::testing::Test {
  protected:
    // Seven values do not divide the 171 of a draw, so each draw meets them in another order.
    explicit AppOnSim(std::vector<double> random_values = {0.5, 0.13, 0.77, 0.31, 0.92, 0.05, 0.64})
        : sim(4, layout_, std::move(random_values)) {}

    void start() { sim.screens().start(); }
    void to_title() {
        start();
        sim.advance(7s);
    }
    void to_options() {
        to_title();
        ASSERT_TRUE(sim.press(control::bp));
    }
    void to_results() {
        to_options();
        ASSERT_TRUE(sim.press(control::boton_play));
    }

    // From the options screen, by the selector buttons only.
    void select(int i_gar, int num) {
        ASSERT_EQ(shown(), options_screen_number);
        const auto step = [this](std::string_view button) { ASSERT_TRUE(sim.press(button)); };
        while (app.state().sel.i_gar < i_gar)
            step(control::g_mas);
        while (app.state().sel.i_gar > i_gar)
            step(control::g_menos);
        while (app.state().sel.num < num)
            step(control::n_mas);
        while (app.state().sel.num > num)
            step(control::n_menos);
    }

    int shown() { return sim.screens().shown(); }
    int clicks() { return sim.sound().plays(cling); }
    const std::string& text(std::string_view field) { return sim.text(field); }
    std::vector<std::string> page() {
        std::vector<std::string> lines;
        for (const auto name : control::lines)
            lines.push_back(sim.text(name));
        return lines;
    }

    std::vector<sim::control_placement> layout_ = app_layout();
    sim::sim_platform sim;
    step_journal journal;
    recorded_adverts adverts{journal, sim};
    recorded_lifecycle lifecycle{journal};
    wheel_app app{sim.as_platform(), adverts, lifecycle};
};

}  // namespace wheelwright::tests
