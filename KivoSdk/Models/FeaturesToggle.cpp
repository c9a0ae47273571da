/*
 * Looks a switch up by its name, case-sensitively; an absent switch gives no value rather than
 * false.
 */
#include "KivoSdk/Models/FeaturesToggle.h"

namespace kivo {

std::optional<bool> toggleValue(const std::vector<FeaturesToggle>& toggles, QStringView name)
{
    for (const auto& toggle : toggles) {
        if (toggle.name == name)
            return toggle.value;
    }
    return std::nullopt;
}

} // namespace kivo
