/*
 * Gathers the headers that requests to the bank share and keeps the sticky values from the
 * gateway's answers. The managers are read anew at every headers() call, so a change of payment
 * shows in the next request. The trace ids are absent until updateB3Ids() first runs, and the
 * sticky values stay out of headers() and are fetched through stickyValues().
 */
#include "KivoSdk/Network/BaseRequestManager.h"

#include "KivoSdk/Network/DeviceModel.h"
#include "KivoSdk/Resources/SdkBundle.h"

#include <QSysInfo>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

constexpr auto podHeader = "x-pod-sticky"_L1;
constexpr qsizetype spanIdLength = 16;

} // namespace

void StickyValues::update(const HttpResponse& gatewayAnswer)
{
    // A pod that cannot be sent would fail every later request, and no answer would ever come to replace it.
    pod = gatewayAnswer.header(podHeader);
    if (pod && !isSafeInHeader(*pod))
        pod.reset();

    geoCookie = gatewayAnswer.cookie("X-Geo-Sticky");
    // Assigned only when the answer has the cookie, since a plain assignment as for the geo cookie
    // would clear it.
    if (auto cookie = gatewayAnswer.cookie("X-KV-D-M"))
        kvdmCookie = std::move(cookie);
}

HttpHeaders StickyValues::headers() const
{
    if (!pod)
        return {};
    return {{podHeader, *pod}};
}

HttpCookies StickyValues::cookies() const
{
    HttpCookies present;
    // Gives between none and two cookies, the geo cookie first.
    for (const auto& cookie : {geoCookie, kvdmCookie}) {
        if (cookie)
            present.append(*cookie);
    }
    return present;
}

DefaultBaseRequestManager::DefaultBaseRequestManager(
    std::shared_ptr<AuthManager> authManager, std::shared_ptr<SDKManager> sdkManager,
    std::shared_ptr<LocalSessionIdentifierService> localSessionIdentifierService)
    : m_authManager(std::move(authManager))
    , m_sdkManager(std::move(sdkManager))
    , m_localSessionIdentifierService(std::move(localSessionIdentifierService))
{
}

HttpHeaders DefaultBaseRequestManager::headers() const
{
    // Worked out once, as the system stays the same while the process runs.
    static const auto system = QSysInfo::productType() + u' ' + QSysInfo::productVersion();
    // May be null, and the merchantLogin header is then left out.
    const auto order = m_sdkManager->authInfo();

    const std::pair<QString, std::optional<QString>> sources[] = {
        {u"Authorization"_s, m_authManager->apiKey},
        {u"Accept-Language"_s, m_authManager->lang},
        {u"orderID"_s, m_authManager->orderID},
        {u"x-b3-traceid"_s, m_b3TraceId},
        {u"x-b3-spanid"_s, m_b3SpanId},
        {u"X-Net-Add-Source"_s, m_authManager->ipAddress},
        {u"merchantLogin"_s, order ? order->merchantLogin : std::nullopt},
        {u"localSessionId"_s, m_localSessionIdentifierService->localSessionIdentifier()},
        {u"userId"_s, m_localSessionIdentifierService->userId()},
        {u"X-System-Id"_s, u"NORVPAY_SDK"_s},
        {u"OS"_s, system},
        {u"deviceName"_s, deviceModel(machineIdentifier())},
        {u"sdkVersion"_s, sdkVersion()},
        // A name may be wrapped over lines in Info.plist.
        {u"appName"_s, Bundle::main().appName().simplified()},
    };

    HttpHeaders headers;
    for (const auto& [name, value] : sources) {
        // Tests for a value, not for text: an empty string is still put in, while nullopt leaves
        // the header out.
        if (value)
            headers.emplace(name, *value);
    }
    // Merged at each call, so headers added between two requests are in the second.
    mergeHeaders(headers, m_additionalHeaders);
    return headers;
}

void DefaultBaseRequestManager::updateB3Ids()
{
    // Id128 writes a UUID as 32 hexadecimal digits without dashes, the 128 bits of a B3 trace id.
    // The span id takes the first 16 digits of another UUID, which makes 64 bits.
    m_b3TraceId = QUuid::createUuid().toString(QUuid::Id128);
    m_b3SpanId = QUuid::createUuid().toString(QUuid::Id128).left(spanIdLength);
}

void DefaultBaseRequestManager::addHeaders(const HttpHeaders& headers)
{
    // Adds to what earlier calls left, and no method here takes a header out again.
    mergeHeaders(m_additionalHeaders, headers);
}

} // namespace kivo
