#pragma once

#include "Platform/Json/Json.h"

#include <QString>

#include <optional>

namespace kivo {

/// The answer to a request for a one-time code.
struct OTPModel {
    /// "0" when the code was sent.
    QString errorCode;
    std::optional<QString> errorMessage;
    std::optional<QString> mobilePhone;

    static constexpr auto fields = json::fields(json::field("errorCode", &OTPModel::errorCode),
                                                json::field("errorMessage", &OTPModel::errorMessage),
                                                json::field("mobilePhone", &OTPModel::mobilePhone));
};

} // namespace kivo
