#pragma once

#include "Platform/Json/Json.h"

#include <QString>

#include <optional>

namespace kivo {

/// The points that the order earns, without and with paying part of it in points.
struct PrecalculateBonusesInfo {
    std::optional<QString> bonusesWithoutDeduction;
    std::optional<QString> bonusesIsDeducted;

    static constexpr auto fields = json::fields(
        json::field("bonusesWithoutDeduction", &PrecalculateBonusesInfo::bonusesWithoutDeduction),
        json::field("bonusesIsDeducted", &PrecalculateBonusesInfo::bonusesIsDeducted));
};

/// The points that may be spent on the order.
struct LoyaltyAppInfo {
    std::optional<QString> minPointsAmount;
    std::optional<QString> maxPointsAmount;
    std::optional<QString> pointsPaymentAmount;

    static constexpr auto fields =
        json::fields(json::field("minPointsAmount", &LoyaltyAppInfo::minPointsAmount),
                     json::field("maxPointsAmount", &LoyaltyAppInfo::maxPointsAmount),
                     json::field("pointsPaymentAmount", &LoyaltyAppInfo::pointsPaymentAmount));
};

/// The loyalty offer for an order. Its amounts are decimal texts, as the gateway sends them.
struct TavroBonusesModel {
    PrecalculateBonusesInfo precalculateBonusesInfo;
    LoyaltyAppInfo loyaltyAppInfo;

    static constexpr auto fields =
        json::fields(json::field("precalculateBonusesInfo", &TavroBonusesModel::precalculateBonusesInfo),
                     json::field("loyaltyAppInfo", &TavroBonusesModel::loyaltyAppInfo));
};

} // namespace kivo
