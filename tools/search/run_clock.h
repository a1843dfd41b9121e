// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <iostream>
#include <string_view>

#include "tools/search/anneal_core.h"
#include "tools/search/command_line.h"

namespace wheelwright::search {

// The wall clock of one run and its `--seconds` limit, if given: the limit ends a run sooner but
// never changes what it finds up to then.
class run_clock {
  public:
    explicit run_clock(const options& given)
        : limit_(given.given("seconds") ? given.real("seconds") : 0.0) {}

    double seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
    }
    bool over() const { return limit_ > 0 && seconds() > limit_; }

    // The run's last line: the best size, the budget that reproduces it, the moves and time.
    void report(std::string_view label, int pool, const anneal_progress& progress) const {
        std::cout << label << ' ' << pool << ": best " << progress.best_size << " tickets at move "
                  << progress.moves_at_best << "; " << progress.moves << " moves in " << seconds()
                  << " s\n";
    }

  private:
    double limit_ = 0;
    std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
};

}  // namespace wheelwright::search
