#pragma once

#include "KivoSdk/Core/BuildSettings.h"
#include "KivoSdk/Core/SDKManager.h"
#include "KivoSdk/Modules/ThreeDS/ThreeDSReturn.h"
#include "KivoSdk/Presentation/Alert/AlertService.h"
#include "Platform/Async/Wait.h"

#include <QPointer>

namespace kivo {

class ThreeDSVC;

/// Shows the card issuer's page, and ends the payment as the page's return address says.
class ThreeDSPresenter final : public std::enable_shared_from_this<ThreeDSPresenter> {
public:
    ThreeDSPresenter(QUrl url, std::shared_ptr<AlertService> alertService,
                     const std::shared_ptr<BuildSettings>& buildSettings,
                     std::shared_ptr<SDKManager> sdkManager, std::shared_ptr<AnalyticsManager> analytics);

    void loadChallengePage(ThreeDSVC* view);
    void checkReturnURL(const QUrl& url);
    /// The bank may take the money as soon as it has the issuer's form, before its answer arrives.
    void formDidSubmit();
    void pageDidFinish();
    void pageDidFail();
    /// No later load could show the page either, so the payment ends before the issuer has seen the card.
    void pageIsUnavailable();
    void cancelThreeDS();

private:
    Task<> closeAfterAlert(AlertType::Plain type);
    Task<> awaitIssuersAnswer(std::shared_ptr<Wait<>> answer);
    static Task<> waitFor(std::shared_ptr<Wait<>> wait);

    QUrl m_url;
    std::shared_ptr<AlertService> m_alertService;
    std::shared_ptr<SDKManager> m_sdkManager;
    std::shared_ptr<AnalyticsManager> m_analytics;
    ThreeDSReturn m_return;
    /// The page runs on while the sheet slides away, and must not speak for any payment but its own.
    std::shared_ptr<Scope> m_scope = Scope::current();
    QPointer<ThreeDSVC> m_view;
    bool m_hasReturned = false;
    Answer<> m_issuersAnswer;
};

} // namespace kivo
