// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <random>

#include "engine/random_source.h"

namespace wheelwright {

// The real in [0, 1) that the top 53 of 64 random bits stand for: never 1, even for all ones.
double unit_real_from_bits(std::uint64_t bits);

// The production source: seeded from the operating system, so two runs draw different pools.
// It builds each real from 53 random bits, which can never round up to 1.
class system_random_source final : public random_source {
  public:
    system_random_source();
    explicit system_random_source(std::uint64_t seed) : engine_(seed) {}

    double next_real() override;

  private:
    std::mt19937_64 engine_;
};

}  // namespace wheelwright
