#pragma once

#include "Platform/Json/Json.h"

#include <QString>

#include <optional>

namespace kivo {

/// What the bank's ID app leaves in the keychain item that it shares.
struct AppTokenDataModel {
    std::optional<QString> appToken;
    double dateOfRecieving = 0;
    std::optional<QString> authType;

    static constexpr auto fields =
        json::fields(json::field("appToken", &AppTokenDataModel::appToken),
                     json::field("dateOfRecieving", &AppTokenDataModel::dateOfRecieving),
                     json::field("authType", &AppTokenDataModel::authType));
};

} // namespace kivo
