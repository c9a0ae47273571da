/*
 * Limits which links reach the system, and joins server text to configured links without letting
 * it change their target.
 */
#include "KivoSdk/Presentation/UrlOpenable.h"

#include "KivoSdk/Core/UserDefault.h"
#include "KivoSdk/Logging/Log.h"
#include "KivoSdk/Logging/Masking.h"
#include "Platform/Links/Links.h"

using namespace Qt::StringLiterals;

namespace kivo {

QStringList openableSchemes()
{
    QStringList schemes{u"https"_s};
    for (const auto& app : bankAppsDefault.value()) {
        for (const auto& link : {app.authLink, app.utilLink}) {
            // A plain web address among the apps' links must not let every page through unencrypted.
            const auto scheme = QUrl(link).scheme().toLower();
            // App links with the schemes `abc`, `ABC` and `http` add just `abc` to the list, after
            // `https`.
            if (!scheme.isEmpty() && scheme != u"http" && !schemes.contains(scheme))
                schemes.append(scheme);
        }
    }
    return schemes;
}

bool openUrl(const QUrl& url)
{
    const bool isPage = url.scheme() == u"https" || url.scheme() == u"http";
    Log::log(DebugLogLevel::lifeCycle,
             u"🛠 Open url: "_s + (isPage ? Log::pageUrl(url) : Log::maskedUrl(url)));
    return links::open(url, openableSchemes());
}

std::optional<QUrl> joinedLink(const QString& configuredLink, const QString& serverText)
{
    const QUrl configured(configuredLink);
    const QUrl joined(configuredLink + serverText);
    // A configured link without a scheme gives no value.
    const bool keepsScheme = !configured.scheme().isEmpty() && joined.scheme() == configured.scheme();
    // The authority takes in port and user name as well. If the configured host is `bank`, the
    // text `2/pay` would make it `bank2`, so there is no value.
    const bool keepsHost = configured.host().isEmpty() || joined.authority() == configured.authority();
    if (!joined.isValid() || !keepsScheme || !keepsHost)
        return std::nullopt;
    return joined;
}

} // namespace kivo
