#pragma once

#include "Platform/Support/RawValue.h"

#include <QMap>
#include <QString>

#include <map>

namespace kivo {

/// The keys of an event's parameters, spelt as the bank's reports expect them.
enum class AnalyticsKey {
    View,
    MerchLogin,
    SessionId,
    SDKVersion,
    LocalSessionId,
    ErrorCode,
    ParsingError,
    HttpCode,
    Permisson,
    VardoCode,
    State,
    Environment,
    Value,
    Description,
    Info,
    Strategy,
    Step,
    Reason,
    Result,
    Feature,
    CardRegion,
    BindingStatus,
    BindingKivo,
    HasAdditionalCards,
    HasCheckResult,
    HasFraudMon,
    FraudActionCode,
    FraudRuleName,
    HasFormUrl,
    OrderID,
    PaymentTool,
    BindingID
};

constexpr auto rawValues(AnalyticsKey)
{
    return std::to_array<RawValue<AnalyticsKey>>({
        {AnalyticsKey::View, u"View"},
        {AnalyticsKey::MerchLogin, u"MerchLogin"},
        {AnalyticsKey::SessionId, u"SessionId"},
        {AnalyticsKey::SDKVersion, u"SDKVersion"},
        {AnalyticsKey::LocalSessionId, u"LocalSessionId"},
        {AnalyticsKey::ErrorCode, u"ErrorCode"},
        {AnalyticsKey::ParsingError, u"ParsingError"},
        {AnalyticsKey::HttpCode, u"HttpCode"},
        {AnalyticsKey::Permisson, u"Permisson"},
        {AnalyticsKey::VardoCode, u"VardoCode"},
        {AnalyticsKey::State, u"State"},
        {AnalyticsKey::Environment, u"Environment"},
        {AnalyticsKey::Value, u"Value"},
        {AnalyticsKey::Description, u"Description"},
        {AnalyticsKey::Info, u"Info"},
        {AnalyticsKey::Strategy, u"Strategy"},
        {AnalyticsKey::Step, u"Step"},
        {AnalyticsKey::Reason, u"Reason"},
        {AnalyticsKey::Result, u"Result"},
        {AnalyticsKey::Feature, u"Feature"},
        {AnalyticsKey::CardRegion, u"CardRegion"},
        {AnalyticsKey::BindingStatus, u"BindingStatus"},
        {AnalyticsKey::BindingKivo, u"BindingKivo"},
        {AnalyticsKey::HasAdditionalCards, u"HasAdditionalCards"},
        {AnalyticsKey::HasCheckResult, u"HasCheckResult"},
        {AnalyticsKey::HasFraudMon, u"HasFraudMon"},
        {AnalyticsKey::FraudActionCode, u"FraudActionCode"},
        {AnalyticsKey::FraudRuleName, u"FraudRuleName"},
        {AnalyticsKey::HasFormUrl, u"HasFormUrl"},
        {AnalyticsKey::OrderID, u"OrderID"},
        {AnalyticsKey::PaymentTool, u"PaymentTool"},
        {AnalyticsKey::BindingID, u"BindingID"},
    });
}

using AnalyticsParameters = std::map<AnalyticsKey, QString>;

/// The form in which parameters leave the SDK.
inline QMap<QString, QString> withTextKeys(const AnalyticsParameters& parameters)
{
    QMap<QString, QString> result;
    for (const auto& [key, value] : parameters)
        result.insert(rawValue(key), value);
    return result;
}

} // namespace kivo
