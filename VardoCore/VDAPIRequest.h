#pragma once

#include "Platform/Http/HttpMessage.h"
#include "Platform/Json/Json.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <map>
#include <optional>
#include <vector>

namespace kivo {

/// What to send. Each kind below adds `processResponse`, which makes its result of a successful answer.
struct VDAPIRequest {
    VDAPIRequest(QUrl base, HTTPMethod httpMethod);

    /// `path` and `parameters` resolved against `baseURL`. Without a path it is `baseURL` itself.
    QUrl url() const;

    HTTPMethod method;
    QUrl baseURL;
    std::optional<QString> path;
    std::optional<QByteArray> data;
    std::map<QString, QString> parameters;
    HttpHeaders headers;
};

struct VDSimpleAPIRequest : VDAPIRequest {
    VDSimpleAPIRequest(QUrl base, HTTPMethod httpMethod);

    static QByteArray processResponse(const HttpResponse& response) { return response.body; }
};

/// A body that is no `Object` throws `json::DecodingError`.
template<typename Object>
struct VDObjectAPIRequest : VDSimpleAPIRequest {
    using VDSimpleAPIRequest::VDSimpleAPIRequest;

    static Object processResponse(const HttpResponse& response)
    {
        return json::decode<Object>(response.body);
    }
};

template<typename Object>
using VDObjectArrayAPIRequest = VDObjectAPIRequest<std::vector<Object>>;

using VDJSONAPIRequest = VDObjectAPIRequest<json::Value>;

struct VDDownloadAPIRequest : VDAPIRequest {
    using VDAPIRequest::VDAPIRequest;

    /// Saves the body under a new name in the user's cache folder and returns its path. Throws `VDError`.
    static QString processResponse(const HttpResponse& response);
};

} // namespace kivo
