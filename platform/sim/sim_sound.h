// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>

#include "platform/sound.h"

namespace wheelwright::sim {

// Counts what would be heard: plays requested per sample, and whether anything still sounds.
class sim_sound final : public sound_output {
  public:
    std::unique_ptr<sound_instance> create_instance(std::string_view sample) override;
    void stop_all() override {
        sounding_ = 0;
        ++stops_;
    }

    int plays(std::string_view sample) const;
    int instances_created() const { return instances_; }
    int sounding() const { return sounding_; }
    int stops() const { return stops_; }

  private:
    class instance;

    std::map<std::string, int, std::less<>> plays_;
    int instances_ = 0;
    int sounding_ = 0;
    int stops_ = 0;
};

}  // namespace wheelwright::sim
