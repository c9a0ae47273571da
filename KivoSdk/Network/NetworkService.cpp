#include "KivoSdk/Network/NetworkService.h"

#include "KivoSdk/Network/Targets/IpTarget.h"

#include <arpa/inet.h>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

/// Stricter than `QHostAddress`, which takes "1", surrounding blanks and any text after a "%".
bool isIpAddress(const QString& text)
{
    const auto bytes = text.toUtf8();
    in6_addr address{};
    return isSafeInHeader(text)
           && (inet_pton(AF_INET, bytes.constData(), &address) == 1
               || inet_pton(AF_INET6, bytes.constData(), &address) == 1);
}

} // namespace

Task<QString> NetworkService::lookUpIpAddress()
{
    // The answer comes from a third party and goes into a header of every later request.
    const auto address = co_await attempt(request<QString>(IpTarget::getIp(), {.host = HostKind::ip}));
    co_return address&& isIpAddress(*address) ? *address : u"None"_s;
}

} // namespace kivo
