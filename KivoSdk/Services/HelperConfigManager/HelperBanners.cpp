/*
 * Picks the gateway's banner for an offer out of the user's promotion data and reads the link of
 * its first button.
 */
#include "KivoSdk/Services/HelperConfigManager/HelperBanners.h"

#include <algorithm>

namespace kivo {

namespace {

QStringView bannerType(HelperKind kind)
{
    switch (kind) {
    case HelperKind::sbp:
        return u"sbp";
    case HelperKind::creditCard:
        return u"creditCard";
    case HelperKind::debitCard:
        return u"debitCard";
    }
    return {};
}

} // namespace

std::optional<BannerList> bannerOf(HelperKind kind, const std::optional<UserModel>& user)
{
    if (!user || !user->promoInfo)
        return std::nullopt;
    const auto& banners = user->promoInfo->bannerList;
    // The match is exact and case-sensitive, and the banner found is returned as a copy.
    const auto banner = std::ranges::find(banners, bannerType(kind).toString(), &BannerList::type);
    return banner != banners.end() ? std::optional(*banner) : std::nullopt;
}

// A first button without a link gives `nullopt`, even if a later button has one.
std::optional<QString> deeplinkOf(const BannerList& banner)
{
    return banner.buttons.empty() ? std::nullopt : banner.buttons.front().deeplinkIos;
}

} // namespace kivo
