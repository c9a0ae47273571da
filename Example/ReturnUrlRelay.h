#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

/// A desktop opens a URL by starting the application again. That second process passes it on to the first.
namespace ReturnUrlRelay {

/// In the first process, for as long as `owner` lives.
bool listen(QObject* owner, const std::function<void(const QUrl&)>& receive);

/// In the second. False when no first one is running.
bool send(const QUrl& url);

} // namespace ReturnUrlRelay
