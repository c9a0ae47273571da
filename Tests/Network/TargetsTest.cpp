/*
 * Sends the SDK's request targets through the assembled network service to a sandbox bank and
 * decodes the answers into their models. Within a test the calls follow the course of a payment:
 * session ids, codes and tokens from one answer go into the next request, so their order matters.
 * The charges that the bank recorded are the final check of the payment flows. Further tests
 * answer from bundled samples without a request, and compare request bodies and encoded addresses
 * with exact text.
 */
#include "KivoSdk/Models/AppTokenDataModel.h"
#include "KivoSdk/Models/AuthModel.h"
#include "KivoSdk/Models/AuthRefreshModel.h"
#include "KivoSdk/Models/BindingAuthModel.h"
#include "KivoSdk/Models/BindingOtpModel.h"
#include "KivoSdk/Models/BindingPaymentResult.h"
#include "KivoSdk/Models/BindingSession.h"
#include "KivoSdk/Models/BnplModel.h"
#include "KivoSdk/Models/ConfigModel.h"
#include "KivoSdk/Models/ExchangeTokenModel.h"
#include "KivoSdk/Models/OTPModel.h"
#include "KivoSdk/Models/PaymentTokenModel.h"
#include "KivoSdk/Models/TavroBonusesModel.h"
#include "KivoSdk/Models/UserModel.h"
#include "KivoSdk/Network/BaseRequestManager.h"
#include "KivoSdk/Network/ParameterEncoder.h"
#include "KivoSdk/Network/Targets/AuthTarget.h"
#include "KivoSdk/Network/Targets/BindingTarget.h"
#include "KivoSdk/Network/Targets/BnplTarget.h"
#include "KivoSdk/Network/Targets/ConfigTarget.h"
#include "KivoSdk/Network/Targets/OTPTarget.h"
#include "KivoSdk/Network/Targets/PayBindingTarget.h"
#include "KivoSdk/Network/Targets/PaymentTarget.h"
#include "KivoSdk/Network/Targets/RejectTarget.h"
#include "KivoSdk/Network/Targets/TavroBonusesTarget.h"
#include "KivoSdk/Network/Targets/UserTarget.h"
#include "Tests/Network/NetworkFixture.h"

#include <QCryptographicHash>
#include <QUrlQuery>

using namespace Qt::StringLiterals;
using namespace testing;

namespace kivo::test {

namespace {

/// The fixture fails a test in which the strict bank found fault with any request.
class Targets : public NetworkFixture {
protected:
    // The record type cannot be deduced and must be named by the caller. A failure is thrown and
    // not caught here, so a test stops at its first bad step instead of going on with missing
    // values.
    template<typename Record>
    Record ask(TargetType target, RequestOptions options = {})
    {
        return await(network->request<Record>(std::move(target), std::move(options)));
    }

    void send(TargetType target) { await(network->send(std::move(target))); }

    // SHA-256 over the current code and a fixed suffix, in lower-case hex. The code is read from
    // the bank at the time of the call, so the request that creates a code has to come first.
    QString hashOfCode() const
    {
        const auto secret = QByteArray::fromStdString(bank.currentCode() + "4821");
        return QString::fromLatin1(QCryptographicHash::hash(secret, QCryptographicHash::Sha256).toHex());
    }

    // Works on a copy, so the fixture's order keeps its few fields. Amount and number come from
    // the order registered at the bank and therefore agree with it.
    AuthInfo recurringOrder() const
    {
        auto recurring = authInfo;
        recurring.amount = order.amount;
        recurring.currency = u"643"_s;
        recurring.orderNumber = text(order.number);
        recurring.expiry = u"20301231"_s;
        recurring.frequency = 30;
        return recurring;
    }

    const QString bindingId = text(sandbox::BoundCard().id);
};

TEST_F(Targets, SignInThroughTheBankAppThenByRefreshThenRevoke)
{
    const auto session =
        ask<AuthModel>(AuthTarget::getSessionId({.order = recurringOrder(), .bindingId = bindingId}));
    // value() throws when the answer lacks the field, so the later steps do not run with an empty
    // id.
    const auto sessionId = session.sessionId.value();
    const auto state = session.state.value();
    // The bank plays the part of its app: it takes the sign-in link with the state and gives the
    // return address, whose query carries the code used below.
    const QUrl returned(
        text(bank.approveSignIn("norvbank://auth/sign-in?state=" + state.toStdString()).value()));

    // The cookies of this answer are needed as well as its record, since the refresh signs in with
    // them.
    const auto signedIn = await(network->requestWithCookies<AuthRefreshModel>(AuthTarget::auth({
        .sessionId = sessionId,
        .order = recurringOrder(),
        .redirectUri = authInfo.redirectUri,
        .authCode = QUrlQuery(returned).queryItemValue(u"code"_s),
        .state = state,
        .deviceInfo = deviceInfo,
        .mobilePhone = u"79001234567"_s,
        .description = u"Лампа"_s,
        .userName = u"anna"_s,
        .resourceName = u"shop"_s,
        .authMethod = u"vemo"_s,
    })));
    send(AuthTarget::checkSession(sessionId));

    auto saved = signedIn.cookies;
    // The predicate names what to remove, so the cookies whose names start with X-Sdk- are the
    // ones that stay.
    saved.removeIf([](const QNetworkCookie& cookie) { return !cookie.name().startsWith("X-Sdk-"); });
    // Carries neither an order nor a code; the saved cookies stand for the sign-in.
    const auto refresh =
        AuthTarget::auth({.sessionId = sessionId, .resourceName = u"shop"_s, .authCookie = saved});
    ask<AuthRefreshModel>(refresh);
    send(AuthTarget::revokeToken(saved));
    // The same target that worked before the revocation must now get a clear refusal, not merely a
    // lost answer.
    EXPECT_EQ(failureOf(network->request<AuthRefreshModel>(refresh)).delivery, Delivery::refused);

    const auto appToken = json::decode<AppTokenDataModel>(QByteArray::fromStdString(bank.issueAppToken()));
    // The exchange goes to the id service, so the host has to be given with the options.
    ask<ExchangeTokenModel>(AuthTarget::tokenExchange({.token = appToken.appToken.value(),
                                                       .resource = authInfo.redirectUri,
                                                       .clientId = session.clientId.value()}),
                            {.host = HostKind::idService});
    // The session can still report its status after the saved cookies have been revoked.
    send(RejectTarget::stausReport(sessionId));
}

TEST_F(Targets, CardsPointsCodeAndPayment)
{
    bank.configure([](sandbox::BankSetup& setup) { setup.behaviour.needsCode = true; });
    const auto sessionId = text(bank.signedInSession(order));

    ask<ConfigModel>(ConfigTarget::getConfig());
    ask<UserModel>(UserTarget::getListCards({.sessionId = sessionId, .order = recurringOrder()}));
    ask<UserModel>(UserTarget::getListPaymentAccounts({sessionId, merchantLogin, orderId}));
    ask<TavroBonusesModel>(TavroBonusesTarget::orderTavroBonuses(sessionId));
    ask<OTPModel>(OTPTarget::createOtpSdk({orderId, sessionId, cardId}));
    // Must follow createOtpSdk(), as the hash is made from the code that is current at this point.
    send(OTPTarget::confirmOtp({orderId, hashOfCode(), merchantLogin, sessionId}));
    send(PaymentTarget::payOnline({.sessionId = sessionId,
                                   .paymentId = cardId,
                                   .merchantLogin = merchantLogin,
                                   .orderId = orderId,
                                   .deviceInfo = deviceInfo,
                                   .paymentInBonuses = true,
                                   .sumBonuses = u"350"_s}));

    // The points are given in whole units and the charge in hundredths: 150,000 - 350 * 100 =
    // 115,000.
    EXPECT_THAT(bank.charges(order), ElementsAre(115'000));
    // All the requests above share one connection, so it has to be kept open and reused between
    // calls.
    EXPECT_EQ(bank.connections(), 1);
}

TEST_F(Targets, InstalmentOrderGoesUnderItsOwnKeyAndLeavesTheMerchantsInPlace)
{
    const auto sessionId = text(bank.signedInSession(order));
    ask<BnplModel>(BnplTarget::getBnplPlan({sessionId, merchantLogin, orderId}));
    ask<BnplModel>(BnplTarget::createPaymentPlan({sessionId, merchantLogin, orderId}));
    const auto token = ask<PaymentTokenModel>(PaymentTarget::getPaymentToken({
        .sessionId = sessionId,
        .deviceInfo = deviceInfo,
        .paymentId = cardId,
        .order = recurringOrder(),
        .resolution = SecureChallengeResolution::confirmedGenuine,
        .isBnplEnabled = true,
    }));
    // The order id comes from the token answer and not from the fixture. The other key is attached
    // to this one target and not set on the AuthManager.
    send(PaymentTarget::getPaymentOrder({.operationId = QString(32, u'a'),
                                         .orderId = token.initiateBankInvoiceId,
                                         .merchantLogin = u"bnpl-nrvk"_s,
                                         .ipAddress = u"203.0.113.24"_s,
                                         .paymentToken = token.paymentToken})
             .withApiKey(text(sandbox::agreed::instalmentKey)));
    // Goes out with the merchant's key again. If the key above had replaced it for good, the bank
    // would object to this request.
    send(AuthTarget::checkSession(sessionId));

    // A quarter of the order is charged now: 150,000 / 4 = 37,500.
    EXPECT_THAT(bank.charges(order), ElementsAre(37'500));
}

TEST_F(Targets, BoundCard)
{
    // Added to the request manager and not to a target, so it has to be in place before the first
    // call of the flow.
    locator.resolve<BaseRequestManager>()->addHeaders({{u"X-channel"_s, u"app"_s}});
    const auto session = ask<BindingSession>(BindingTarget::bindingSession({bindingId, orderId, deviceInfo}));
    ask<AnyCodable::Dictionary>(BindingTarget::checkBinding(session.sessionId));
    ask<BindingPaymentResult>(BindingTarget::payBinding(session.sessionId));

    // No points and no instalments are involved, so the whole amount is charged.
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
}

TEST_F(Targets, OlderBoundCard)
{
    // The order id comes first here, while bindingSession() takes the binding id first. Both are
    // strings, so swapping them would still compile.
    const auto session = ask<BindingAuthModel>(PayBindingTarget::bindingSessionId({orderId, bindingId}));
    ask<BindingOtpModel>(PayBindingTarget::createBindingOtp(session.sessionId));
    // The hash is computed after the previous call has asked the bank for a code.
    send(PayBindingTarget::confirmBindingOtp({session.sessionId, hashOfCode()}));
    send(PayBindingTarget::payBinding(session.sessionId));

    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
}

TEST_F(Targets, StubProviderAnswersFromTheSamplesWithoutARequest)
{
    auto settings = bankSettings();
    // The state is changed in a copy of the settings and works only after the services are
    // assembled again.
    settings.networkState = NetworkState::Local;
    assembleServices(settings);

    // Empty parameters are enough, because the answers come from samples and no bank checks the
    // request.
    ask<ConfigModel>(ConfigTarget::getConfig());
    ask<AuthModel>(AuthTarget::getSessionId({}));
    ask<UserModel>(UserTarget::getListPaymentAccounts({}));
    EXPECT_NE(await(network->lookUpIpAddress()), u"None"_s);
    // send() needs no record and so succeeds here, whereas asking checkSession() for a record ends
    // in failDecode.
    send(PaymentTarget::payOnline({}));
    EXPECT_TRUE(
        failureOf(network->request<AuthModel>(AuthTarget::checkSession({}))).is(ErrorCode::failDecode));
    EXPECT_THAT(bank.requests(), IsEmpty());

    // For these targets the test asks only that a sample exists; it does not decode them.
    for (const auto& target :
         {AuthTarget::auth({}), PaymentTarget::getPaymentToken({}), PaymentTarget::getPaymentOrder({}),
          UserTarget::getListCards({}), OTPTarget::confirmOtp({}), OTPTarget::createOtpSdk({}),
          PayBindingTarget::bindingSessionId({}), PayBindingTarget::createBindingOtp({}),
          BindingTarget::bindingSession({}), BnplTarget::getBnplPlan({}), BnplTarget::createPaymentPlan({}),
          TavroBonusesTarget::orderTavroBonuses({})})
        EXPECT_TRUE(target.sampleData().has_value()) << target.name.toStdString();
}

TEST(TargetSamples, AFileMissingFromTheBundleIsNamedInTheSystemLog)
{
    // Static because the message handler is a plain function pointer: the lambda may not capture,
    // and so could not reach an ordinary local variable.
    static QStringList warnings;
    const auto previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                warnings.append(text);
        });
    const TargetType target{.name = u"getNothing"_s, .sampleName = u"Nothing"_s};
    const auto sample = target.sampleData();
    // Restored as soon as the sample has been read, so messages from the checks below are not
    // collected.
    qInstallMessageHandler(previous);

    EXPECT_FALSE(sample.has_value());
    // The file name is the sampleName with ".json" added; the target's own name plays no part.
    EXPECT_THAT(warnings, Contains(u"Could not locate file named Nothing.json"_s));
}

TEST(TargetBodies, KeysThatDependOnOtherValues)
{
    const AuthInfo order{
        .amount = 5, .currency = u"643"_s, .orderNumber = u"7"_s, .expiry = u"e"_s, .frequency = 0};
    auto free = order;
    // With an amount of 0 the whole purchase is left out, and the phone number and the recurrence
    // go with it, although the frequency is 30.
    free.amount = 0;
    free.frequency = 30;

    // With an amount of 5 the purchase is written, and a frequency of 0 still counts as given and
    // yields a recurrent part, though in the sign-in body only. Optional values are left out when
    // unset but written when set to something that looks empty: a resolution of unknown becomes
    // "UNKNOWN", and a paymentInBonuses of false stays in the body.
    const std::pair<TargetType, const char*> cases[] = {
        {AuthTarget::getSessionId({.order = free}), R"({"redirectUri":""})"},
        {AuthTarget::getSessionId({.order = order}),
         R"({"purchase":{"amount":5,"currency":"643","orderNumber":"7"},"redirectUri":""})"},
        {AuthTarget::auth({.order = free, .mobilePhone = u"9"_s}), R"({"resourceName":"","sessionId":""})"},
        {AuthTarget::auth({.order = order, .mobilePhone = u"9"_s}),
         R"({"purchase":{"amount":5,"currency":"643","mobilePhone":"9","orderNumber":"7",)"
         R"("recurrent":{"enabled":true,"expiry":"e","frequency":0}},"resourceName":"","sessionId":""})"},
        {PaymentTarget::getPaymentToken({}), R"({"deviceInfo":"","paymentId":0,"sessionId":""})"},
        {PaymentTarget::getPaymentToken({.resolution = SecureChallengeResolution::unknown}),
         R"({"deviceInfo":"","fraudMonInfo":{"resolution":"UNKNOWN"},"paymentId":0,"sessionId":""})"},
        {PaymentTarget::getPaymentOrder({}), R"({"operationId":""})"},
        {PaymentTarget::getPaymentOrder({.ipAddress = u"::1"_s}),
         R"({"jsonParams":{"ip":"::1"},"operationId":""})"},
        {PaymentTarget::payOnline({.paymentInBonuses = false}),
         R"({"deviceInfo":"","paymentId":0,"paymentInBonuses":false,"priorityCardOnly":false,"sessionId":""})"},
    };
    // The comparison is by exact text, so an extra key, a missing key or another key order fails
    // it.
    for (const auto& [target, body] : cases)
        EXPECT_EQ(target.task.bodyParameters->dump(), body);
}

TEST(ParameterEncoder, QueryValuesCannotAddItemsAndTheFirstContentTypeStays)
{
    HttpRequest request{.url = QUrl(u"https://bank.invalid/status?old=1"_s)};
    // Runs first so that the content type is already set when the second encoder comes, which must
    // leave it alone.
    JSONParameterEncoder::encode(request, json::Value::object());
    URLParameterEncoder::encode(request, {{"id", "a b&c=d+#%41"}, {"count", 2}});

    // The old query is replaced, not extended, and the keys come out sorted. Since the percent
    // sign is itself encoded as %25, the "%41" in the value arrives as those three characters and
    // not as the letter A.
    EXPECT_EQ(request.url.toEncoded(), "https://bank.invalid/status?count=2&id=a%20b%26c%3Dd%2B%23%2541");
    EXPECT_EQ(request.headers.at(u"content-type"_s), u"application/json"_s);
    // An empty set of parameters is an error for the address encoder, while the JSON encoder
    // accepted one above.
    EXPECT_THROW(URLParameterEncoder::encode(request, json::Value::object()), EncoderError);
}

} // namespace

} // namespace kivo::test
