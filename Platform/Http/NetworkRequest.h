#pragma once

#include "Platform/Http/HttpMessage.h"

#include <QNetworkRequest>
#include <QSslConfiguration>

namespace kivo {

/// Qt opens at most so many connections to a host for one manager, and a request that finds them all busy
/// waits until one of them is free.
constexpr int connectionsOfAManager = 6;

/// What Qt is told of a request so that it sends it at most once, follows no redirect, keeps no cookie and
/// trusts as `tls` says. Its body must be a `SingleUseBody`.
QNetworkRequest networkRequest(const HttpRequest& request, const QSslConfiguration& tls);

} // namespace kivo
