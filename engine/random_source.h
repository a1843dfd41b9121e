// SPDX-License-Identifier: MIT
#pragma once

namespace wheelwright {

// Uniform reals r with 0 <= r < 1. The draw takes all of its randomness from one of these.
class random_source {
  public:
    virtual ~random_source() = default;
    virtual double next_real() = 0;
};

}  // namespace wheelwright
