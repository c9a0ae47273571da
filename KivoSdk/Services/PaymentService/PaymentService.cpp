/*
 * Pays the order, either in one request through `payOnline` or in two through `getPaymentOrder`,
 * which first obtains a token and then sends the order with it. Both ways end in `charge`, which
 * records a success and turns a failed request into a `PayResult` or an exception. The token stays
 * in `m_paymentToken` with the session and choice it was issued for, and is reused while both
 * still match. Requests are built from what `requireSession` returns, and it throws `noData` when
 * the session, the order or the merchant's login is absent.
 */
#include "KivoSdk/Services/PaymentService/PaymentService.h"

#include "KivoSdk/Core/Feature.h"
#include "KivoSdk/Network/Targets/PaymentTarget.h"

#include <QUuid>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

// Counts the first attempt too, so at most three repetitions follow it.
constexpr int attemptsOfRetriedOrder = 4;

/// The bank sells instalments as a merchant of its own.
struct InstalmentMerchant {
    QString login;
    QString apiKey;
};

// Login and key are chosen as a pair: `Ift` has its own, and every other network state shares the
// second.
InstalmentMerchant instalmentMerchant(const BuildSettings& build)
{
    if (build.networkState == NetworkState::Ift)
        return {u"bnpl_nrvk"_s, build.settings.iftInstalmentApiKey};
    return {u"bnpl-nrvk"_s, build.settings.instalmentApiKey};
}

} // namespace

DefaultPaymentService::DefaultPaymentService(std::shared_ptr<AuthManager> authManager,
                                             std::shared_ptr<NetworkService> network,
                                             std::shared_ptr<PersonalMetricsService> personalMetricsService,
                                             std::shared_ptr<SDKManager> sdkManager,
                                             std::shared_ptr<BuildSettings> buildSettings,
                                             std::shared_ptr<FeatureToggleService> featureToggle)
    : m_authManager(std::move(authManager))
    , m_network(std::move(network))
    , m_personalMetricsService(std::move(personalMetricsService))
    , m_sdkManager(std::move(sdkManager))
    , m_buildSettings(std::move(buildSettings))
    , m_featureToggle(std::move(featureToggle))
{
}

Task<PayResult> DefaultPaymentService::payOnline(PaymentChoice choice, BonusesParameters bonuses)
{
    const auto session = requireSession();
    const auto deviceInfo = co_await m_personalMetricsService->getUserData();
    const auto target = PaymentTarget::payOnline({
        .sessionId = session.id,
        .paymentId = choice.paymentId,
        .merchantLogin = session.order.merchantLogin,
        .orderId = session.order.orderId,
        .deviceInfo = deviceInfo,
        .priorityCardOnly = true,
        .isBnplEnabled = choice.isBnplEnabled,
        .paymentInBonuses = bonuses.paymentInBonuses,
        .sumBonuses = bonuses.sumBonuses,
    });

    // Nothing in this request lets the gateway recognise a repetition.
    co_return co_await charge(choice, target, {.maxAttempts = 1});
}

Task<PayResult> DefaultPaymentService::getPaymentOrder(PaymentChoice choice,
                                                       std::optional<SecureChallengeResolution> resolution)
{
    // Without its key the order would go out in nobody's name, and a token for it would serve nothing.
    if (choice.isBnplEnabled && instalmentMerchant(*m_buildSettings).apiKey.isEmpty())
        throw SDKError(ErrorCode::noData);

    // Either way `m_paymentToken` is filled for the order below: a kept token is there already,
    // and a new one is stored by `getPaymentToken`. A failed token request returns or throws
    // before the dereference.
    if (!keepsTokenFor(choice)) {
        if (const auto token = co_await attempt(getPaymentToken(choice, resolution)); !token)
            co_return resultOfFailedTokenRequest(token.error(), choice);
    }
    co_return co_await charge(choice, orderTarget(*m_paymentToken), orderOptions());
}

Task<PaymentTokenModel>
DefaultPaymentService::getPaymentToken(PaymentChoice choice,
                                       std::optional<SecureChallengeResolution> resolution)
{
    // Read before the request is awaited, so a token that arrives after the session has changed is
    // stored under the old id and `keepsTokenFor` rejects it.
    const auto sessionId = requireSession().id;
    auto model = co_await m_network->request<PaymentTokenModel>(co_await tokenTarget(choice, resolution));
    m_paymentToken = {sessionId, choice, model};
    co_return model;
}

// Sends the same request as `getPaymentToken`, but reads no answer and keeps no token.
Task<> DefaultPaymentService::sendResolutionAsFarewell(PaymentChoice choice,
                                                       SecureChallengeResolution resolution)
{
    m_network->sendFarewell(co_await tokenTarget(choice, resolution));
}

// `target` and `options` are taken by value because the lambda refers to them while the coroutine
// is suspended; references to the caller's objects could dangle.
Task<PayResult> DefaultPaymentService::charge(PaymentChoice choice, TargetType target, RequestOptions options)
{
    const auto answer = co_await attempt(
        m_sdkManager->sendPayingRequest([&] { return m_network->sendPayment(target, options); }));
    // An unanswered payment comes back as `timeOut` or `unknownStatus`; a refused one becomes a
    // fraud verdict, `partPayError` for instalments, or a rethrown error.
    if (!answer)
        co_return resultOfFailedPayment(answer.error(), choice);

    m_sdkManager->setResult(KivoState::success);
    co_return Paid{};
}

DefaultPaymentService::Session DefaultPaymentService::requireSession() const
{
    const auto order = m_sdkManager->authInfo();
    if (!m_authManager->sessionId || !order || !order->merchantLogin)
        throw SDKError(ErrorCode::noData);
    return {*m_authManager->sessionId, *order};
}

// The whole choice is compared, so a token for payment id 7 without instalments does not serve id
// 7 with them.
bool DefaultPaymentService::keepsTokenFor(PaymentChoice choice) const
{
    return m_paymentToken && m_paymentToken->sessionId == m_authManager->sessionId
           && m_paymentToken->choice == choice;
}

Task<TargetType> DefaultPaymentService::tokenTarget(PaymentChoice choice,
                                                    std::optional<SecureChallengeResolution> resolution)
{
    const auto session = requireSession();
    const auto deviceInfo = co_await m_personalMetricsService->getUserData();
    co_return PaymentTarget::getPaymentToken({
        .sessionId = session.id,
        .deviceInfo = deviceInfo,
        .paymentId = choice.paymentId,
        .order = session.order,
        .resolution = resolution,
        .isBnplEnabled = choice.isBnplEnabled,
    });
}

TargetType DefaultPaymentService::orderTarget(const KeptToken& token) const
{
    const auto order = requireSession().order;
    PaymentTarget::OrderRequest request{
        // Every attempt sends this one target, and so this one id.
        .operationId = QUuid::createUuid().toString(QUuid::Id128),
        .orderId = order.orderId.value_or(QString()),
        .merchantLogin = order.merchantLogin,
        .ipAddress = m_authManager->ipAddress,
        .paymentToken = token.model.paymentToken.value_or(QString()),
    };
    if (!token.choice.isBnplEnabled)
        return PaymentTarget::getPaymentOrder(request);

    // The other merchant's key goes with this request alone, so there is nothing to restore afterwards.
    const auto merchant = instalmentMerchant(*m_buildSettings);
    // An instalment order goes under the invoice id that came with the token, not under the id of
    // the merchant's order.
    request.orderId = token.model.initiateBankInvoiceId.value_or(QString());
    request.merchantLogin = merchant.login;
    return PaymentTarget::getPaymentOrder(request).withApiKey(merchant.apiKey);
}

RequestOptions DefaultPaymentService::orderOptions() const
{
    // Only an attempt that got no answer is repeated, so the gateway's refusals need no list of codes here.
    return {.maxAttempts = m_featureToggle->isEnabled(Feature::retryPayment) ? attemptsOfRetriedOrder : 1};
}

} // namespace kivo
