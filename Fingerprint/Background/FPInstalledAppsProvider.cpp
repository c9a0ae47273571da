#include "Fingerprint/Background/FPInstalledAppsProvider.h"

#include "Platform/Links/Links.h"

#include <algorithm>
#include <array>

namespace kivo {

namespace {

struct WatchedApp {
    FPMetric metric;
    /// The key of the date at which the app was first seen.
    QStringView cacheKey;
    QStringView schemes;
};

using enum FPMetric;

constexpr QStringView bankAppSchemes = u"bank999999999999 kwpay wallet-nav";

/// A scheme with "placeholder" in it stands for one that carries an identifier of the app's vendor.
constexpr auto watchedApps = std::to_array<WatchedApp>({
    {hoursSinceAirdroidInstall, u"AirdroidAppName", u"sandstudio-airdroid"},
    {hoursSinceAircastInstall, u"AirdroidCastAppName", u"sandstudio-cast"},
    {hoursSinceAirmirrorInstall, u"AirMirrorAppName", u"sandstudio-airmirror"},
    {hoursSinceAnyDeskInstall, u"AnydeskAppName", u"anydesk"},
    {hoursSinceAPowerMirrorInstall, u"APowerMirrorAppName",
     u"wx43514abbbdfbe22c dingoadlwnyxmpaha7wvrx fb561952624513201 twitterkit-placeholder "
     u"placeholder.apowermirror.sign-in placeholder.apowermirror tencent1105891690"},
    {hoursSinceDiscordInstall, u"DiscordAppName", u"discord"},
    {hoursSinceISLLightInstall, u"ISLLightAppName", u"isllight issc4635"},
    {hoursSinceLogMeinInstall, u"LogMeinAppName", u"logmein"},
    {hoursSinceAirdroidRemoteSupportInstall, u"AirdroidRemoteSupportAppName", u"sandstudio-support"},
    {hoursSinceZoomInstall, u"ZoomAppName",
     u"zoomus zoomphonecall placeholder.zoom wxbcc2200e9019ab4f wx168a26bec2905463"},
    {hoursSinceKWPaySInstall, u"KwpPayAppName", bankAppSchemes},
    {hoursSinceKwpPaySInstall, u"KwpPayAppName", bankAppSchemes},
    {hoursSinceSkypeInstall, u"SkypeAppName", u"appcenter-placeholder skype"},
    {hoursSinceRealVncVInstall, u"RealVNCVAppName", u"vnc"},
    {hoursSinceSupremoInstall, u"SupremoAppName", u"supremo-remote-desktop"},
    {hoursSinceZohoAssistInstall, u"ZohoAssistAppName", u"zohoassist"},
    {hoursSinceBeyondTrustInstall, u"BeyondTrustAppName", u"bgcust"},
    {hoursSinceGosuslugiInstall, u"GosuslugiAppName", u"dlp"},
    {hoursSinceAWSWickrInstall, u"WSWickrAppName", u"wickrpro"},
    {hoursSinceDustInstall, u"DustAppName",
     u"fb1001044809919507 placeholder.dust placeholder.dust.sign-in-1 placeholder.dust.sign-in-2 "
     u"placeholder.dust.sign-in-3"},
    {hoursSinceElementInstall, u"ElementAppName", u"element"},
    {hoursSinceSessionInstall, u"SessionAppName", u"sgnl sessionmessenger"},
    {hoursSinceSimpleXInstall, u"SimpleXAppName", u"simplex"},
    {hoursSinceTrusteePlusInstall, u"TrusteePlusAppName", u"trusteeplus placeholder.trusteeplus.sign-in"},
    {hoursSinceTwinmeInstall, u"TwinmeAppName", u"twinme"},
    {hoursSinceWireInstall, u"WireAppName", u"wire-sso wire-invite wire placeholder.wire"},
});

bool isAppInstalled(const WatchedApp& app)
{
    return std::ranges::any_of(app.schemes.split(u' '),
                               [](QStringView scheme) { return links::systemHandles(scheme.toString()); });
}

} // namespace

std::optional<QString> FPInstalledAppsProvider::getAppHourseInstallTime(FPMetric metric, FPTime now) const
{
    const auto app = std::ranges::find(watchedApps, metric, &WatchedApp::metric);
    if (app == watchedApps.end())
        return std::nullopt;

    const auto key = app->cacheKey.toString();
    if (!isAppInstalled(*app)) {
        m_cache.deleteCache(key);
        return FPNotAvailable;
    }

    const auto firstSeen = m_cache.getDateCache(key).value_or(now);
    m_cache.saveDateCache(firstSeen, key);
    return QString::number(std::chrono::duration_cast<std::chrono::hours>(now - firstSeen).count());
}

} // namespace kivo
