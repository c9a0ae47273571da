#pragma once

#include <QString>

/// Digests of a text's UTF-8 bytes in lowercase hexadecimal. A text or a key ends at its first zero byte,
/// for the verifier too.
namespace kivo::VDCrypto {

/// HMAC with SHA-256.
QString hmacFromString(const QString& text, const QString& key);

QString md5FromString(const QString& text);

} // namespace kivo::VDCrypto
