/*
 * Makes HTTP clients from the settings, turning the PEM texts into bytes and handing over
 * logServerTrust() to write down the outcome.
 */
#include "KivoSdk/Network/CertificatePinning.h"

#include "KivoSdk/Logging/Log.h"

using namespace Qt::StringLiterals;

namespace kivo {

void logServerTrust(const ServerTrust& trust)
{
    // A trusted server takes a single line, and the certificates are listed only for one that is
    // not.
    if (trust.isTrusted)
        return Log::log(DebugLogLevel::network, u"#️⃣ SSL pinning - протекция сервера не найдена"_s);
    if (trust.subjects.isEmpty())
        return Log::log(DebugLogLevel::network,
                        u"🔺 Ошибка SSL pinning - не удалось найти сертификаты на сервере"_s);

    // Positions count from 0, so two subjects of which the second is empty are logged as the first
    // at 0 and none at 1.
    for (qsizetype position = 0; position < trust.subjects.size(); ++position) {
        const auto& subject = trust.subjects[position];
        // Both values go into one arg() call, so a subject that itself contains %2 is not filled
        // in.
        Log::log(DebugLogLevel::network,
                 u"#️⃣ Найден сертификат: %1 на позиции: %2"_s.arg(subject.isEmpty() ? u"none"_s : subject,
                                                                 QString::number(position)));
    }
}

QByteArrayList trustAnchorsOf(const Settings& settings)
{
    QByteArrayList anchors;
    for (const auto& pem : settings.trustAnchors)
        anchors.append(pem.toUtf8());
    return anchors;
}

HttpClient makeHttpClient(const Settings& settings, ConnectionUse connectionUse)
{
    return HttpClient(trustAnchorsOf(settings), logServerTrust, connectionUse);
}

} // namespace kivo
