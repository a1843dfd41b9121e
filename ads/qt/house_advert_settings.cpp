// SPDX-License-Identifier: MIT
#include "ads/qt/house_advert_settings.h"

namespace wheelwright::qtquick {

std::optional<house_advert_settings> house_advert_settings::parse(const QString& value) {
    house_advert_settings settings;
    if (value == QLatin1String("never")) {
        settings.outcome = fill::never_loads;
        return settings;
    }
    if (value == QLatin1String("fail")) {
        settings.outcome = fill::fails;
        return settings;
    }
    bool is_number = false;
    const int milliseconds = value.toInt(&is_number);
    if (!is_number || milliseconds < 0) return std::nullopt;
    settings.load_time = std::chrono::milliseconds{milliseconds};
    return settings;
}

house_advert_settings house_advert_settings::from(const QStringList& arguments,
                                                  const QString& environment) {
    const QString option = QStringLiteral("--adverts=");
    for (const auto& argument : arguments) {
        if (!argument.startsWith(option)) continue;
        if (const auto settings = parse(argument.mid(option.size()))) return *settings;
    }
    return parse(environment).value_or(house_advert_settings{});
}

}  // namespace wheelwright::qtquick
