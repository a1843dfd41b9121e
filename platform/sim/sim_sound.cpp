// SPDX-License-Identifier: MIT
#include "platform/sim/sim_sound.h"

namespace wheelwright::sim {

class sim_sound::instance final : public sound_instance {
  public:
    // The instance keeps a reference to its owner and counts there, so the sim_sound must outlive
    // it; plays of one sample add up across instances.
    instance(sim_sound& owner, std::string sample) : owner_(owner), sample_(std::move(sample)) {}
    void play() override {
        ++owner_.plays_[sample_];
        ++owner_.sounding_;
    }

  private:
    sim_sound& owner_;
    std::string sample_;
};

std::unique_ptr<sound_instance> sim_sound::create_instance(std::string_view sample) {
    ++instances_;
    return std::make_unique<instance>(*this, std::string(sample));
}

int sim_sound::plays(std::string_view sample) const {
    // Uses find because operator[] would add an entry for a sample never played.
    const auto found = plays_.find(sample);
    return found == plays_.end() ? 0 : found->second;
}

}  // namespace wheelwright::sim
