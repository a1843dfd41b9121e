// SPDX-License-Identifier: MIT
#pragma once

namespace wheelwright {

// What the advertising does on the screens' behalf. The splash screen's step initialises the
// service and requests an interstitial; the results screen's step registers the dismissal
// handler on its first showing and shows an interstitial if one is ready, without waiting.
class advert_steps {
  public:
    virtual ~advert_steps() = default;
    virtual void on_splash_entry() = 0;
    virtual void on_results_entry() = 0;
};

}  // namespace wheelwright
