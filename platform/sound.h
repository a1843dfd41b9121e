// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string_view>

namespace wheelwright {

// One instance of a stored sample.
class sound_instance {
  public:
    virtual ~sound_instance() = default;

    // Plays from the start, beside any playback of this instance that is still sounding.
    virtual void play() = 0;
};

class sound_output {
  public:
    virtual ~sound_output() = default;
    virtual std::unique_ptr<sound_instance> create_instance(std::string_view sample) = 0;
    virtual void stop_all() = 0;
};

}  // namespace wheelwright
