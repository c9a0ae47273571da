/*
 * Two nested records for one answer: the outer one holds the session and the merchant's details,
 * the inner one the customer. Both describe themselves through a `fields` table, and the inner
 * type stands first because the outer one holds it by value.
 */
#pragma once

#include "Platform/Json/Json.h"

#include <QString>

#include <optional>

namespace kivo {

/// The customer as the gateway names them at sign-in.
struct UserInfoModel {
    QString lastName;
    QString firstName;
    // Kept as the bare number received; nothing here gives its values a meaning or limits their
    // range.
    std::optional<qint64> gender;
    std::optional<QString> mobilePhone;

    static constexpr auto fields = json::fields(json::field("lastName", &UserInfoModel::lastName),
                                                json::field("firstName", &UserInfoModel::firstName),
                                                json::field("gender", &UserInfoModel::gender),
                                                json::field("mobilePhone", &UserInfoModel::mobilePhone));
};

/// The answer that completes a sign-in.
struct AuthRefreshModel {
    QString sessionId;
    UserInfoModel userInfo;
    std::optional<QString> merchantName;
    std::optional<QString> logo;
    // No value means that the answer did not say, which a reader must tell apart from false.
    std::optional<bool> isOtpNeed;

    static constexpr auto fields = json::fields(json::field("sessionId", &AuthRefreshModel::sessionId),
                                                json::field("userInfo", &AuthRefreshModel::userInfo),
                                                json::field("merchantName", &AuthRefreshModel::merchantName),
                                                json::field("logo", &AuthRefreshModel::logo),
                                                json::field("isOtpNeed", &AuthRefreshModel::isOtpNeed));
};

} // namespace kivo
