// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <vector>

#include "engine/random_source.h"

namespace wheelwright::sim {

// Hands out the given reals in turn, over and over, and counts how many were taken.
class scripted_random final : public random_source {
  public:
    explicit scripted_random(std::vector<double> values) : values_(std::move(values)) {}

    double next_real() override { return values_[taken_++ % values_.size()]; }
    std::size_t taken() const { return taken_; }

  private:
    std::vector<double> values_;
    std::size_t taken_ = 0;
};

}  // namespace wheelwright::sim
