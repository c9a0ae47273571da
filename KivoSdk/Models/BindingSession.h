/*
 * Describes an opened bound-card session: its identifier, how the card may be charged, and the
 * results of checks made on it. Two enums are tied to their texts by rawValues() overloads, chosen
 * by the type of the argument. The session's `fields` table then pairs keys with members, some of
 * which are records with a mapping of their own.
 */
#pragma once

#include "KivoSdk/Models/AnyCodable.h"
#include "KivoSdk/Models/BindingFraudMonCheckResult.h"
#include "Platform/Json/Json.h"
#include "Platform/Support/RawValue.h"

#include <QString>

#include <optional>

namespace kivo {

// `auto_` carries the underscore because `auto` is a C++ keyword.
enum class BindingFeature { ssl, auto_, tds, fullTDS, verify };

constexpr auto rawValues(BindingFeature)
{
    // std::to_array takes the length from the rows, so a new enumerator needs a row here and no
    // count to adjust.
    return std::to_array<RawValue<BindingFeature>>({
        {BindingFeature::ssl, u"FORCE_SSL"},
        {BindingFeature::auto_, u"AUTO_PAYMENT"},
        {BindingFeature::tds, u"FORCE_TDS"},
        {BindingFeature::fullTDS, u"FORCE_FULL_TDS"},
        {BindingFeature::verify, u"VERIFY"},
    });
}

enum class CardRegion { local, domestic, international, unknown };

constexpr auto rawValues(CardRegion)
{
    return std::to_array<RawValue<CardRegion>>({
        {CardRegion::local, u"LOCAL"},
        {CardRegion::domestic, u"DOMESTIC"},
        {CardRegion::international, u"INTERNATIONAL"},
        {CardRegion::unknown, u"UNKNOWN_CARD_REGION"},
    });
}

/// The answer that opens a bound-card session and says how the card may be charged.
struct BindingSession {
    QString sessionId;
    std::optional<qint64> orderLifeTime;
    std::optional<QString> webLinkUrl;
    /// One value, despite the name.
    std::optional<BindingFeature> features;
    // `unknown` is also a value with a text of its own, so it does not tell whether the answer
    // named it or the member kept its default.
    CardRegion cardRegion = CardRegion::unknown;
    // An object without a fixed shape: look a key up and test which alternative its AnyCodable
    // holds before using it.
    std::optional<AnyCodable::Dictionary> checkResult;
    std::optional<BindingFraudMonCheckResult> fraudMonCheckResult;

    static constexpr auto fields =
        json::fields(json::field("sessionId", &BindingSession::sessionId),
                     json::field("orderLifeTime", &BindingSession::orderLifeTime),
                     json::field("webLinkUrl", &BindingSession::webLinkUrl),
                     json::field("features", &BindingSession::features),
                     json::field("cardRegion", &BindingSession::cardRegion),
                     json::field("checkResult", &BindingSession::checkResult),
                     json::field("fraudMonCheckResult", &BindingSession::fraudMonCheckResult));
};

} // namespace kivo
