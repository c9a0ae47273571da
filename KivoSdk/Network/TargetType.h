#pragma once

#include "KivoSdk/Analytics/AnalyticsManager.h"
#include "Platform/Http/HttpMessage.h"
#include "Platform/Json/Json.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kivo {

/// What a request carries. The parameters are JSON objects.
struct HTTPTask {
    std::optional<json::Value> urlParameters;
    std::optional<json::Value> bodyParameters;
    /// They win over the common headers.
    HttpHeaders additionalHeaders;
    HttpCookies cookies;
};

/// One call to the bank, as a plain value. The functions under Targets/ make them.
struct TargetType {
    /// How analytics names the call. It holds none of the call's values, some of which are secret.
    QString name;
    /// Appended to the host's address, with or without a leading slash.
    QString path;
    HTTPMethod method = HTTPMethod::post;
    HTTPTask task;
    /// The file under Stubs/, without its extension, that the stub provider answers with. May be empty.
    QString sampleName;

    RequestName requestName() const { return {path, name}; }
    std::optional<QByteArray> sampleData() const;

    /// The same call under another API key. No other call is affected, so there is no key to put back.
    TargetType withApiKey(const QString& apiKey) const;
};

} // namespace kivo
