#pragma once

#include <QByteArrayList>
#include <QList>
#include <QSslCertificate>

namespace kivo {

/// Whether `chain`, the server's own certificate first, leads to one of the authorities in `anchors`, is
/// valid today, is meant for a server and names `host`.
///
/// Qt can make this check only against the application-wide authorities, which are the host's.
bool isVouchedFor(const QList<QSslCertificate>& chain, const QString& host, const QByteArrayList& anchors);

} // namespace kivo
