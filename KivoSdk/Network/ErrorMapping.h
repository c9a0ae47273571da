#pragma once

#include "KivoSdk/Models/SDKError.h"
#include "Platform/Json/Json.h"

#include <QByteArray>

#include <exception>
#include <optional>

namespace kivo {

/// The failure that the gateway reports in a body, which it may do with any HTTP status.
std::optional<SDKError> parseGatewayError(const QByteArray& body, std::optional<int> httpCode);

SDKError mapDecodingError(const json::DecodingError& error);

/// Certificate, time-out and connectivity failures get codes of their own. An `SDKError` stays as it is, and
/// anything else becomes `unowned`.
SDKError mapTransportError(const std::exception& error);

} // namespace kivo
