#include "KivoSdk/Core/UserDefault.h"

namespace kivo {

const std::optional<Localization>& cachedLocalization()
{
    static const auto snapshot = localizationDefault.value();
    return snapshot;
}

const std::optional<Schemas>& cachedSchemas()
{
    static const auto snapshot = schemasDefault.value();
    return snapshot;
}

} // namespace kivo
