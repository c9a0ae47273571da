#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace kivo {

/// What the SDK gives the system to open: web pages over https and the configured bank apps, nothing else.
QStringList openableSchemes();

/// Logs the link, a web page without its query's values, and hands it to the system unless its scheme is
/// none of `openableSchemes`. True only when an application took it.
bool openUrl(const QUrl& url);

/// A configured link followed by a text from the server. No value when the result is no URL, or when the text
/// would take it to another scheme or host than the configured link's own.
std::optional<QUrl> joinedLink(const QString& configuredLink, const QString& serverText);

} // namespace kivo
