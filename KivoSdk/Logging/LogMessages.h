#pragma once

#include "KivoSdk/Logging/Log.h"
#include "KivoSdk/Logging/Masking.h"
#include "Platform/Http/HttpMessage.h"
#include "Platform/Http/TransportError.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace kivo {

enum class ImageDownloadFailure { noURLString, unsupportedURL, noData, imageNotCreated, downloadError };

/// The log's fixed lines. Each masks what it is given.
namespace Log {

void logRequest(const HttpRequest& request);

/// `path` is the request's address without its query.
void logResponse(const QUrl& path, HTTPMethod method, const HttpResponse& response);
void logResponse(const QUrl& path, HTTPMethod method, const TransportError& error);

/// A link without a query is not logged.
void logBankAppRequest(const QUrl& url);
void logBankAppError(const QString& error, const QUrl& url);

void logImageDownloadStart(const QString& urlString);

/// `placeholder` is the name of the image that is shown instead. Only `downloadError` has an `error`.
void logImageDownloadError(ImageDownloadFailure failure, const QString& urlString, const QString& placeholder,
                           const QString& error = {});

/// A web engine does not tell everything about a navigation: leave out what is unknown. The page's address is
/// written as `pageUrl` gives it.
void logWebViewRedirect(const QUrl& url, std::optional<HTTPMethod> method = {},
                        const HttpHeaders& headers = {}, const QByteArray& body = {});
void logWebViewFailure(const QUrl& url, const QString& error);
void logWebViewResponse(const QUrl& url, std::optional<int> statusCode, const HttpHeaders& headers = {});

} // namespace Log

} // namespace kivo
