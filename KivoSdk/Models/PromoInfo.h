/*
 * Models the promotional part of the payment screen as nested records: the promo holds banners,
 * and a banner holds its buttons. Each level has its own JSON key table, and the lists keep their
 * order.
 */
#pragma once

#include "Platform/Json/Json.h"

#include <QString>

#include <optional>
#include <vector>

namespace kivo {

/// A button of a banner: a record, not a control.
struct Button {
    QString type;
    std::optional<QString> deeplinkIos;
    std::optional<QString> deeplinkAndroid;
    std::optional<QString> title;

    // The comparison of banners relies on this one: without it the defaulted operator of
    // BannerList would be deleted, as its vector of buttons could not be compared.
    bool operator==(const Button&) const = default;

    static constexpr auto fields = json::fields(
        json::field("type", &Button::type), json::field("deeplinkIos", &Button::deeplinkIos),
        json::field("deeplinkAndroid", &Button::deeplinkAndroid), json::field("title", &Button::title));
};

/// One banner, despite the name.
struct BannerList {
    QString iconURL;
    std::vector<Button> buttons;
    QString hint;
    QString type;
    QString header;
    QString text;

    // Compares member by member, buttons included, so two banners with the same buttons in another
    // order are unequal.
    bool operator==(const BannerList&) const = default;

    static constexpr auto fields = json::fields(
        json::field("iconUrl", &BannerList::iconURL), json::field("buttons", &BannerList::buttons),
        json::field("hint", &BannerList::hint), json::field("type", &BannerList::type),
        json::field("header", &BannerList::header), json::field("text", &BannerList::text));
};

struct PromoInfo {
    std::vector<BannerList> bannerList;
    QString hint;

    static constexpr auto fields = json::fields(json::field("bannerList", &PromoInfo::bannerList),
                                                json::field("hint", &PromoInfo::hint));
};

} // namespace kivo
