#include "VardoCore/VDCrypto.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

namespace kivo::VDCrypto {

namespace {

QByteArray bytesBeforeZero(const QString& text)
{
    return QByteArray(text.toUtf8().constData());
}

} // namespace

QString hmacFromString(const QString& text, const QString& key)
{
    return QString::fromLatin1(QMessageAuthenticationCode::hash(bytesBeforeZero(text), bytesBeforeZero(key),
                                                                QCryptographicHash::Sha256)
                                   .toHex());
}

QString md5FromString(const QString& text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(bytesBeforeZero(text), QCryptographicHash::Md5).toHex());
}

} // namespace kivo::VDCrypto
