/*
 * Searches the SDK's version text for the deprecated entries of the stored version info, and logs
 * the check as it goes.
 */
#include "KivoSdk/Core/VersionControlManager.h"

#include "KivoSdk/Logging/Log.h"
#include "KivoSdk/Resources/SdkBundle.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kivo {

bool DefaultVersionControlManager::isVersionDeprecated() const
{
    Log::log(DebugLogLevel::defaultLevel, u"🛠 Check version model start"_s);
    if (!m_versionInfo)
        return false;

    const auto version = sdkVersion();
    const auto heading = u"🛠 SDK VERSION: "_s + version;
    Log::log(DebugLogLevel::defaultLevel, heading);

    // Every text contains the empty one, which would let a stray entry stop all payments.
    const auto& deprecated = m_versionInfo->deprecated;
    // The match is by substring at any position, so "2.1" also covers 2.10.0 and 1.2.1.
    const bool isDeprecated = std::ranges::any_of(
        deprecated, [&](const QString& entry) { return !entry.isEmpty() && version.contains(entry); });

    // Names the whole list, not just the entry that matched.
    const auto verdict =
        isDeprecated ? u" contains [\"%1\"]"_s.arg(deprecated.join(u"\", \"")) : u" not in deprecated list"_s;
    Log::log(DebugLogLevel::defaultLevel, heading + verdict);
    return isDeprecated;
}

} // namespace kivo
