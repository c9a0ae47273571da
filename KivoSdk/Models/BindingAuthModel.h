#pragma once

#include "Platform/Json/Json.h"

#include <QString>

namespace kivo {

/// The answer that opens a bound-card session which a one-time code confirms.
struct BindingAuthModel {
    QString sessionId;

    static constexpr auto fields = json::fields(json::field("sessionId", &BindingAuthModel::sessionId));
};

} // namespace kivo
