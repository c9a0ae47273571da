#pragma once

#include "KivoSdk/Analytics/AnalyticsKey.h"
#include "KivoSdk/Analytics/AnalyticsService.h"
#include "KivoSdk/Analytics/AnlyticsViewName.h"
#include "KivoSdk/Analytics/EventBuilder.h"
#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Core/AuthManager.h"
#include "KivoSdk/Core/LocalSessionIdentifierService.h"
#include "KivoSdk/Core/SDKManager.h"
#include "KivoSdk/Models/SDKError.h"
#include "Platform/Http/HttpMessage.h"
#include "Platform/Http/TransportError.h"

#include <QString>

#include <memory>
#include <optional>

namespace kivo {

/// What events say about a request.
struct RequestName {
    /// Such as "sdk-gateway/v1/sessionId".
    QString path;
    /// Such as "getSessionId". A list of arguments in parentheses is cut off.
    QString target;
};

/// Where screens and services report what happens. An event gets its screen and the payment's identifiers at
/// once, and reaches the providers in a later turn, so that no merchant's code runs in the middle of a flow.
/// An event that names no screen says `None`.
class AnalyticsManager {
public:
    virtual ~AnalyticsManager() = default;

    virtual void sendEvent(const QString& event, std::optional<AnlyticsViewName> view = {},
                           AnalyticsParameters parameters = {}) = 0;

    virtual void sendAppeared(AnlyticsViewName view) = 0;
    virtual void sendDisappeared(AnlyticsViewName view) = 0;

    virtual void sendRequestStart(const RequestName& request) = 0;
    virtual void sendRequestResult(const RequestName& request, const HttpResponse& response) = 0;
    virtual void sendRequestResult(const RequestName& request, const TransportError& error) = 0;

    /// The answer was decoded.
    virtual void sendResponseSuccess(const RequestName& request) = 0;

    /// Reports an answer that could not be decoded. Other errors have been reported as the request's result.
    virtual void sendRequestError(const SDKError& error, const RequestName& request) = 0;
};

class DefaultAnalyticsManager final : public AnalyticsManager {
public:
    DefaultAnalyticsManager(std::shared_ptr<AnalyticsService> service,
                            std::shared_ptr<AuthManager> authManager, std::shared_ptr<SDKManager> sdkManager,
                            std::shared_ptr<LocalSessionIdentifierService> localSessionIdService);

    void sendEvent(const QString& event, std::optional<AnlyticsViewName> view = {},
                   AnalyticsParameters parameters = {}) override;
    void sendAppeared(AnlyticsViewName view) override;
    void sendDisappeared(AnlyticsViewName view) override;
    void sendRequestStart(const RequestName& request) override;
    void sendRequestResult(const RequestName& request, const HttpResponse& response) override;
    void sendRequestResult(const RequestName& request, const TransportError& error) override;
    void sendResponseSuccess(const RequestName& request) override;
    void sendRequestError(const SDKError& error, const RequestName& request) override;

private:
    void addCommonParameters(AnalyticsParameters& parameters) const;

    std::shared_ptr<AnalyticsService> m_service;
    std::shared_ptr<AuthManager> m_authManager;
    std::shared_ptr<SDKManager> m_sdkManager;
    std::shared_ptr<LocalSessionIdentifierService> m_localSessionIdService;
};

using AnalyticsServiceManager = BuiltAssembly<AnalyticsManager, DefaultAnalyticsManager, AnalyticsService,
                                              AuthManager, SDKManager, LocalSessionIdentifierService>;

} // namespace kivo
