// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

namespace wheelwright::qtquick {

// How the desktop's house interstitial behaves: it loads after a short delay, or, for tests and
// for players who want none, it never loads or its load fails.
struct house_advert_settings {
    enum class fill { loads, fails, never_loads };

    fill outcome = fill::loads;
    std::chrono::milliseconds load_time{1200};

    // An interstitial that never loads.
    static house_advert_settings none() {
        return {fill::never_loads, std::chrono::milliseconds{0}};
    }

    // Reads "--adverts=never|fail|MILLISECONDS" from the arguments, else the environment
    // variable WHEELWRIGHT_ADVERTS with the same values; anything else keeps the defaults.
    static house_advert_settings from(const QStringList& arguments, const QString& environment);

    // One value of the option or the variable, or nothing when it is not one we know.
    static std::optional<house_advert_settings> parse(const QString& value);
};

}  // namespace wheelwright::qtquick
