#pragma once

#include "Platform/Json/Json.h"

#include <QString>

namespace kivo {

/// Where the one-time code for a bound card went, and for which card.
struct BindingOtpModel {
    QString mobilePhone;
    QString cardNumber;

    static constexpr auto fields = json::fields(json::field("mobilePhone", &BindingOtpModel::mobilePhone),
                                                json::field("cardNumber", &BindingOtpModel::cardNumber));
};

} // namespace kivo
