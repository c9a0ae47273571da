#pragma once

#include "Platform/Json/Json.h"

#include <QString>

#include <optional>
#include <vector>

namespace kivo {

/// A switch that the bank turns through the remote configuration.
struct FeaturesToggle {
    QString name;
    bool value = false;

    static constexpr auto fields = json::fields(json::field("name", &FeaturesToggle::name),
                                                json::field("value", &FeaturesToggle::value));
};

/// The value of the first switch with exactly this name.
std::optional<bool> toggleValue(const std::vector<FeaturesToggle>& toggles, QStringView name);

} // namespace kivo
