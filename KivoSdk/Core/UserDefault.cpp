/*
 * Reads the stored localization and schemas on first use and answers from memory until
 * `forgetCachedDefaults` empties both snapshots.
 */
#include "KivoSdk/Core/UserDefault.h"

namespace kivo {

namespace {

// The outer optional tells whether the defaults were read, the inner whether they held a value, so
// a missing value is remembered too.
std::optional<std::optional<Localization>>& localizationSnapshot()
{
    static std::optional<std::optional<Localization>> snapshot;
    return snapshot;
}

std::optional<std::optional<Schemas>>& schemasSnapshot()
{
    static std::optional<std::optional<Schemas>> snapshot;
    return snapshot;
}

} // namespace

const std::optional<Localization>& cachedLocalization()
{
    if (!localizationSnapshot())
        localizationSnapshot() = localizationDefault.value();
    return *localizationSnapshot();
}

const std::optional<Schemas>& cachedSchemas()
{
    if (!schemasSnapshot())
        schemasSnapshot() = schemasDefault.value();
    return *schemasSnapshot();
}

void forgetCachedDefaults()
{
    localizationSnapshot().reset();
    schemasSnapshot().reset();
}

} // namespace kivo
