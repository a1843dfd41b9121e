// SPDX-License-Identifier: MIT
// The cover model over orbits.
#include "tools/search/orbit_cover.h"

#include <gtest/gtest.h>

#include <vector>

#include "tools/search/permutation_group.h"
#include "tools/search/wheel_io.h"

namespace wheelwright::search {
namespace {

// A cover by orbits is a design exactly when the engine's check proves it.
TEST(OrbitCover, CoveringEveryDrawOrbitIsWhatTheCheckProves) {
    const auto generators = group_generators(13, "cyclic:13");
    const orbit_cover_model model(13, 3, 3, generators);
    std::vector<std::uint32_t> chosen;
    for (std::uint32_t c = 0;
         c < model.ticket_orbit_count() && !model.covers_every_draw_orbit(chosen); ++c)
        chosen.push_back(c);
    for (std::size_t drop = 0; drop <= chosen.size(); ++drop) {
        auto some = chosen;
        if (drop < chosen.size()) some.erase(some.begin() + static_cast<long>(drop));
        const auto wheel = record_of("3/3", 13, model.tickets_of(some));
        EXPECT_EQ(model.covers_every_draw_orbit(some), proves(wheel)) << "without " << drop;
    }
    const auto tickets = model.tickets_of(chosen);
    EXPECT_EQ(orbits_of_wheel(model, tickets), chosen);
    auto broken = tickets;
    broken.pop_back();
    EXPECT_FALSE(orbits_of_wheel(model, broken));
}

}  // namespace
}  // namespace wheelwright::search
