#include "KivoSdk/Services/AuthService/BankAppSignIn.h"

#include "KivoSdk/Logging/LogMessages.h"
#include "KivoSdk/Presentation/UrlOpenable.h"
#include "KivoSdk/Services/AuthService/SignInReturn.h"
#include "KivoSdk/Services/AuthService/ThreadInfoLog.h"
#include "Platform/AppState/ReturnWatcher.h"
#include "Platform/Links/Links.h"

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

struct BankModel {
    QString code;
    QString state;
};

void logSuccess(const SignInReturn& answer)
{
    auto shown = answer.items();
    for (auto& [name, value] : shown)
        value = Log::maskedParameter(name, value);
    Log::log(DebugLogLevel::bank, u"🛠✅ Response from BankApp with success\n   response:\n"_s
                                      + QString::fromUtf8(json::encode(shown, json::Style::pretty)));
}

std::optional<BankModel> parseBankAppURL(const QUrl& url, const SignInReturn& answer)
{
    if (!url.hasQuery()) {
        Log::log(DebugLogLevel::defaultLevel, u"🛠 Cant parse url from bank app "_s + Log::maskedUrl(url));
        return std::nullopt;
    }
    if (const auto error = answer.item(u"error"_s)) {
        Log::logBankAppError(*error, url);
        return std::nullopt;
    }
    if (const auto status = answer.item(u"status"_s); status && *status != u"success") {
        Log::logBankAppError(u"status "_s + *status, url);
        return std::nullopt;
    }
    logSuccess(answer);

    const auto code = answer.item(u"code"_s);
    const auto state = answer.item(u"state"_s);
    if (!code || !state)
        return std::nullopt;
    return BankModel{*code, *state};
}

} // namespace

BankAppSignIn::BankAppSignIn(std::shared_ptr<AnalyticsManager> analytics,
                             std::shared_ptr<SDKManager> sdkManager,
                             std::shared_ptr<BankAppManager> bankAppManager,
                             std::shared_ptr<AuthManager> authManager)
    : m_analytics(std::move(analytics))
    , m_sdkManager(std::move(sdkManager))
    , m_bankAppManager(std::move(bankAppManager))
    , m_authManager(std::move(authManager))
{
}

Task<> BankAppSignIn::run()
{
    // The wait comes first, because the answer may arrive before the call that opens the link has returned.
    Wait<> wait;
    report();
    logThreadInfo(u"nIdAuth()"_s, u"DefaultAuthService"_s);
    const auto link = authLink();
    Log::logBankAppRequest(link);

    m_answer = wait.answer();
    ReturnWatcher returnWithoutAnswer;
    returnWithoutAnswer.start([this] { fail(); });
    if (!links::open(link, openableSchemes()))
        m_answer.fail(SDKError(ErrorCode::bankAppNotFound));
    co_await wait;
}

QUrl BankAppSignIn::authLink() const
{
    const auto& session = m_authManager->authModel;
    const auto app = session ? m_bankAppManager->bankToOpen() : std::nullopt;
    const auto link = app ? joinedLink(app->authLink, session->deeplink) : std::nullopt;
    if (!link)
        throw SDKError(ErrorCode::noData);
    return *link;
}

void BankAppSignIn::handleUrl(const QUrl& url)
{
    Log::log(DebugLogLevel::defaultLevel, u"🛠 Bank app get url "_s + Log::maskedUrl(url));

    // A stranger's URL or another session's does not even end the wait: the true answer may still come. One
    // without a state can only be a refusal.
    const SignInReturn answer(url, *m_sdkManager, *m_authManager);
    const bool isOurs = answer.item(u"state"_s) ? answer.isGenuine() : answer.isOnReturnUrl();
    if (!m_answer.isAwaited() || !isOurs)
        return;

    m_bankAppManager->saveSelectedBank();
    Log::log(DebugLogLevel::defaultLevel, u"🔓 Save selected bank"_s);

    const auto model = parseBankAppURL(url, answer);
    if (!model || !m_usedCodes.emplace(model->state, model->code).second)
        return fail();

    m_authManager->authCode = model->code;
    m_authManager->state = model->state;
    report(u"Good"_s);
    m_answer();
}

void BankAppSignIn::fail()
{
    if (!m_answer.isAwaited())
        return;
    report(u"Fail"_s);
    m_answer.fail(SDKError(ErrorCode::bankAppError));
}

void BankAppSignIn::report(const QString& postState) const
{
    m_analytics->sendEvent(
        EventBuilder{.base = u"LC"_s, .value = u"BankAppAuth"_s, .postState = postState}.build());
}

} // namespace kivo
