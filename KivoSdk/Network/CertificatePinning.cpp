#include "KivoSdk/Network/CertificatePinning.h"

#include "KivoSdk/Logging/Log.h"
#include "KivoSdk/Resources/Settings.h"

using namespace Qt::StringLiterals;

namespace kivo {

void logServerTrust(const ServerTrust& trust, Pinning pinning)
{
    if (pinning == Pinning::disabled)
        return Log::log(DebugLogLevel::network, u"#️⃣ SSL pinning отключен"_s);
    if (trust.isTrusted)
        return Log::log(DebugLogLevel::network, u"#️⃣ SSL pinning - протекция сервера не найдена"_s);
    if (trust.subjects.isEmpty())
        return Log::log(DebugLogLevel::network,
                        u"🔺 Ошибка SSL pinning - не удалось найти сертификаты на сервере"_s);

    for (qsizetype position = 0; position < trust.subjects.size(); ++position) {
        const auto& subject = trust.subjects[position];
        Log::log(DebugLogLevel::network,
                 u"#️⃣ Найден сертификат: %1 на позиции: %2"_s.arg(subject.isEmpty() ? u"none"_s : subject,
                                                                 QString::number(position)));
    }
}

HttpClient makeHttpClient(Pinning pinning)
{
    QByteArrayList anchors;
    for (const auto& pem : Settings::current().trustAnchors)
        anchors.append(pem.toUtf8());
    return HttpClient(anchors, [pinning](const ServerTrust& trust) { logServerTrust(trust, pinning); });
}

} // namespace kivo
