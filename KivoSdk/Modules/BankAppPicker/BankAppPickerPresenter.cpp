#include "KivoSdk/Modules/BankAppPicker/BankAppPickerPresenter.h"

#include "KivoSdk/Core/UserDefault.h"
#include "KivoSdk/Logging/Log.h"
#include "KivoSdk/Modules/BankAppPicker/BankAppPickerVC.h"
#include "KivoSdk/Resources/L10n.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

std::vector<BankAppCellModel> makeModels(const std::vector<BankApp>& apps)
{
    std::vector<BankAppCellModel> models;
    for (const auto& app : apps)
        models.push_back({.app = app});
    return models;
}

} // namespace

BankAppPickerPresenter::BankAppPickerPresenter(Answer<> answer, std::shared_ptr<BankAppManager> bankManager,
                                               std::shared_ptr<AuthService> authService,
                                               std::shared_ptr<SDKManager> sdkManager,
                                               std::shared_ptr<AlertService> alertService,
                                               std::shared_ptr<AnalyticsManager> analytics)
    : m_answer(std::move(answer))
    , m_bankManager(std::move(bankManager))
    , m_authService(std::move(authService))
    , m_sdkManager(std::move(sdkManager))
    , m_alertService(std::move(alertService))
    , m_analytics(std::move(analytics))
{
}

void BankAppPickerPresenter::viewDidLoad(BankAppPickerVC* view)
{
    m_view = view;
    m_bankAppModels = makeModels(releasedBankApps());
    if (const auto tried = m_bankManager->bankToOpen()) {
        const auto row = std::ranges::find_if(
            m_bankAppModels, [&](const auto& model) { return model.app.authLink == tried->authLink; });
        if (row != m_bankAppModels.end())
            row->deprecated = row->tapped = true;
    }
    m_bankManager->setSelectedBank(std::nullopt);
    reload();
    watchForReturn();
}

void BankAppPickerPresenter::didSelect(size_t row)
{
    auto& selected = m_bankAppModels.at(row);
    if (m_isFinished || m_awaitedApp == selected.app)
        return;

    m_awaitedApp = selected.app;
    for (auto& model : m_bankAppModels)
        model.deprecated = false;
    selected.deprecated = selected.tapped = true;
    sendEvent({.base = u"Touch"_s, .value = u"BankApp"_s});

    // A return from before this tap says nothing about this app.
    if (m_returnWatcher.isActive())
        watchForReturn();
    startTask(shared_from_this(), &BankAppPickerPresenter::signIn, selected.app);
}

Task<> BankAppPickerPresenter::signIn(BankApp app)
{
    m_bankManager->setSelectedBank(app);
    const auto answered = co_await attempt(m_authService->appAuth());
    if (m_awaitedApp == app)
        m_awaitedApp.reset();

    if (!answered) {
        sendEvent({.base = u"LC"_s, .postState = u"Fail"_s});
        m_bankManager->setSelectedBank(std::nullopt);
        checkAllTapped();
        reload();
        co_return;
    }

    sendEvent({.base = u"LC"_s, .value = u"BankApp"_s, .postState = u"Good"_s});
    m_isFinished = true;
    m_returnWatcher.stop();
    if (m_view)
        m_view->leave(m_answer);
}

void BankAppPickerPresenter::watchForReturn()
{
    m_returnWatcher.start([this] { applicationDidBecomeActive(); });
}

void BankAppPickerPresenter::applicationDidBecomeActive()
{
    Log::log(DebugLogLevel::defaultLevel, u"🚀 Become active without redirect"_s);
    reload();
    checkAllTapped();
    sendEvent({.base = u"LC"_s, .value = u"BankApp"_s, .postAction = u"Open"_s, .postState = u"Fail"_s});
}

void BankAppPickerPresenter::checkAllTapped()
{
    // An app that is still awaited has not failed yet.
    if (m_isFinished || m_awaitedApp || !std::ranges::all_of(m_bankAppModels, &BankAppCellModel::tapped))
        return;
    m_isFinished = true;
    startTask(shared_from_this(), &BankAppPickerPresenter::giveUp);
}

Task<> BankAppPickerPresenter::giveUp()
{
    m_sdkManager->setError({L10n::Error::bankAppAuthorizationError()});
    co_await m_alertService->show(m_view, AlertType::noBanksApp);
    m_sdkManager->closeSdk();
}

void BankAppPickerPresenter::toggleBetaApps()
{
    auto betaApps = bankAppsDefault.value();
    std::erase_if(betaApps, [](const BankApp& app) { return !app.isBeta(); });
    if (betaApps.empty())
        return;

    if (std::ranges::any_of(m_bankAppModels, [](const auto& model) { return model.app.isBeta(); }))
        m_bankAppModels = makeModels(releasedBankApps());
    else
        std::ranges::copy(makeModels(betaApps), std::back_inserter(m_bankAppModels));
    reload();
}

void BankAppPickerPresenter::reload()
{
    if (m_view)
        m_view->reload();
}

void BankAppPickerPresenter::sendEvent(const EventBuilder& event)
{
    m_analytics->sendEvent(event.build(), AnlyticsViewName::BankAppView);
}

} // namespace kivo
