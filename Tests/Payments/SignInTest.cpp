/*
 * Takes payments through the sign-in: by the bank's app, by a sign-in saved earlier and by the
 * picker of bank apps, with the answers, failures and events that go with them. A payment opens
 * the app by a link, the sandbox bank turns that link into a return address, and
 * Kivo::getAuthURL() hands the address back to the SDK. One fixture uses the sandbox's app,
 * another an app that stays silent, so that the test itself decides what comes back and when. A
 * request for the cards marks a finished sign-in, so tests that pay repeatedly clear the requests
 * in between.
 */
#include "KivoSdk/Composition/KWPayService.h"
#include "KivoSdk/Core/UserDefault.h"
#include "KivoSdk/Network/CookieStorage.h"
#include "KivoSdk/Presentation/ContentNC.h"
#include "KivoSdk/Presentation/RootVC.h"
#include "KivoSdk/Resources/L10n.h"
#include "KivoSdk/Services/AuthService/AuthService.h"
#include "KivoSdk/Services/UserService/UserService.h"
#include "Platform/AppState/AppState.h"
#include "Platform/AppState/ReturnWatcher.h"
#include "Tests/Analytics/AnalyticsFixture.h"
#include "Tests/Payments/PaymentTest.h"

#include <QUrlQuery>

#include <nlohmann/json.hpp>

#include <set>
#include <thread>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

namespace kivo::test {
namespace {

using sandbox::BankSetup;

constexpr auto handOverOffer = "Норвбанк Онлайн";
constexpr auto noBankAppError = "Не смогли авторизоваться через приложение банка";

// Resolved anew at each call, because a new payment may replace its services. Ask for one while
// the payment in question is open.
template<typename Service>
std::shared_ptr<Service> service()
{
    return KWPayService::instance()->locator().resolve<Service>();
}

class SignIn : public PaymentTest {
protected:
    /// The bank lists the cards of a signed-in customer only.
    void waitUntilSignedIn()
    {
        // A request left over from an earlier payment would end this wait at once.
        customer.waitUntil("the sign-in to end",
                           [this] { return !bank.requests(Endpoint::listCards).empty(); });
    }

    // Plays the bank's side: takes the link that opened the app and gives the address with which
    // the app would return. value() throws if the bank does not accept the link.
    QUrl approvalOf(const QUrl& link)
    {
        return QUrl(QString::fromStdString(bank.approveSignIn(link.toString().toStdString()).value()));
    }

    /// An app that answers before the call that opens it has returned.
    links::SchemeHandler instantApp()
    {
        return {u"norvbank"_s, [this](const QUrl& link) {
                    Kivo::getAuthURL(approvalOf(link));
                    return true;
                }};
    }

    void giveUpAtHandOver()
    {
        customer.waitFor(handOverOffer);
        customer.click("Отменить оплату");
    }

    // The first drain lets a change of the shop's state arrive, so that the grace period is
    // already running when the clock moves; the last lets its end take effect.
    void passGrace()
    {
        drainEvents();
        Clock::instance().advance(ReturnWatcher::grace);
        drainEvents();
    }

    // A storage of the test's own over the default keychain, through which it sees what the SDK
    // has saved or removed.
    DefaultCookieStorage cookies{std::make_shared<DefaultKeychainStorage>()};
};

/// The installed app takes its link and then does nothing by itself.
class SilentBankApp : public SignIn {
protected:
    // The count is that of all links since the start of the test, so a second payment has to wait
    // for 2; with 1 it would get the link of the first.
    QUrl waitForLink(qsizetype count = 1)
    {
        customer.waitUntil("the bank app to open", [&] { return m_links.size() >= count; });
        return m_links.last();
    }

    /// Fails if the sign-in has gone on or has failed: only a waiting splash offers to cancel.
    void expectStillWaiting()
    {
        passGrace();
        EXPECT_TRUE(customer.canClick("Отменить оплату"));
        EXPECT_FALSE(customer.sees(handOverOffer));
    }

    // With the phone sign-in off, a sign-in that fails in the app comes to the hand-over offer,
    // which the tests look for.
    void SetUp() override { bank.setToggle("phoneAuth", false); }

private:
    // Declared before the handler that appends to it, and so destroyed after it.
    QList<QUrl> m_links;
    links::SchemeHandler m_app{u"norvbank"_s, [this](const QUrl& link) {
                                   m_links.append(link);
                                   return true;
                               }};
};

// Replaces the item, or adds it if the address has none of that name. The address is taken by
// value, so the caller's stays as it was.
QUrl withItem(QUrl url, const QString& name, const QString& value)
{
    QUrlQuery query(url);
    query.removeAllQueryItems(name);
    query.addQueryItem(name, value);
    url.setQuery(query);
    return url;
}

TEST_F(SignIn, BankAppIsNeededForTheFirstPaymentOnly)
{
    shop.pay(order);
    bankApp.approve();
    waitUntilSignedIn();
    // Destroying the window ends the first payment, whose sign-in has been saved by then.
    delete shop.window();
    shop.outcomes();

    bank.clearRequests();
    shop.pay(bank.registerOrder());
    waitUntilSignedIn();
    // One link over both payments: the second signed in without the app.
    EXPECT_THAT(bankApp.openedLinks(), SizeIs(1));
}

TEST_F(SignIn, RefusedSavedSignInIsForgottenAndFallsBackToTheBankApp)
{
    saveSignIn();
    bank.inject(Endpoint::sdkAuth, Fault::gatewayError(401));
    shop.pay(order);

    customer.waitUntil("the bank app to open", [this] { return bankApp.isOpen(); });
    // The refused sign-in must be gone by the time the app opens, not just overwritten after the
    // approval.
    EXPECT_FALSE(cookies.cookie(CookieType::idKey));
    bankApp.approve();
    waitUntilSignedIn();
    EXPECT_TRUE(cookies.cookie(CookieType::idKey));
}

TEST_F(SignIn, SavedSignInIsNotUsedWhileTheBankHasItSwitchedOff)
{
    saveSignIn();
    bank.setToggle("refresh", false);
    shop.pay(order);
    bankApp.approve();
    waitUntilSignedIn();
    // A try with the saved sign-in would have made a second request.
    EXPECT_THAT(bank.requests(Endpoint::sdkAuth), SizeIs(1));
}

TEST_F(SignIn, MissingAppGivesWayToTheNext)
{
    bankApp.uninstall("norvbank");
    bankApp.install("norvlite");
    shop.pay(order);
    bankApp.approve();
    waitUntilSignedIn();
}

TEST_F(SignIn, BetaAppIsNeverTriedUnasked)
{
    bank.setToggle("phoneAuth", false);
    bankApp.uninstall("norvbank");
    bankApp.install("norvbeta");
    shop.pay(order);
    giveUpAtHandOver();

    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::error));
    // The only installed app is the beta one, and still no link is opened.
    EXPECT_THAT(bankApp.openedLinks(), IsEmpty());
}

TEST_F(SignIn, CustomerWhoDeclinesIsNotSentToTheNextApp)
{
    bank.setToggle("phoneAuth", false);
    bankApp.install("norvlite");
    shop.pay(order);
    bankApp.decline();
    giveUpAtHandOver();

    ASSERT_THAT(shop.outcomes(), ElementsAre(KivoState::error));
    EXPECT_EQ(shop.replies().back().description, noBankAppError);
    // The other app is installed too, but a refusal is an answer, whereas a missing app passes the
    // turn to the next.
    EXPECT_THAT(bankApp.openedLinks(), SizeIs(1));
    EXPECT_THAT(bank.requests(Endpoint::sdkAuth), IsEmpty());
}

TEST_F(SignIn, AnswerInsideTheOpeningCallIsNotLost)
{
    // The return address arrives while the SDK is still inside the call that opens the app, so it
    // has to be ready for the answer before it opens the link.
    const auto app = instantApp();
    shop.pay(order);
    waitUntilSignedIn();
}

TEST_F(SilentBankApp, CustomerCanLeaveWithoutTheSwipe)
{
    bank.setToggle("swipeToDismissEnabled", false);
    shop.pay(order);
    // The answer is prepared while the payment is open and delivered after the customer has left.
    // It is valid, but must not sign anybody in any more.
    const auto answer = approvalOf(waitForLink());
    customer.find("Отменить оплату");
    takeScreenshots("waiting-for-bank-app");
    customer.click("Отменить оплату");
    Kivo::getAuthURL(answer);

    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::cancelled));
    EXPECT_THAT(bank.requests(Endpoint::sdkAuth), IsEmpty());
}

TEST_F(SilentBankApp, OnlyComingBackToStayEndsTheWait)
{
    auto& host = AppState::instance();
    shop.show(order);
    drainEvents();
    // The shop is out of focus before the app opens, so its next activation is no return from the
    // app.
    host.setState(Qt::ApplicationInactive);
    Kivo::pay(shop.window(), shop.method, shop.paymentRequest(order), shop.payCompletion());
    waitForLink();

    host.setState(Qt::ApplicationActive);
    expectStillWaiting();

    // The focus passes the shop on its way to an app that is slow to start.
    for (const auto state : {Qt::ApplicationInactive, Qt::ApplicationActive, Qt::ApplicationInactive})
        host.setState(state);
    expectStillWaiting();

    // Now the shop stays active for the whole grace period, which counts as coming back without an
    // answer.
    host.setState(Qt::ApplicationActive);
    passGrace();
    giveUpAtHandOver();
    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::error));
}

TEST_F(SilentBankApp, ForgedUrlsNeitherSignInNorEndTheWait)
{
    shop.pay(order);
    const auto earlierAnswer = approvalOf(waitForLink());
    customer.click("Отменить оплату");
    shop.outcomes();

    shop.pay(order);
    const auto answer = approvalOf(waitForLink(2));
    // This address has the right state and a wrong code. The three foreign addresses below are
    // built from it, so that only their scheme or host gives them away. In the last of them kivo
    // is the user name and other is the host.
    const auto forged = withItem(answer, "code", "forged");
    for (const auto& url :
         {earlierAnswer, withItem(forged, "state", "other"), withItem(earlierAnswer, "error", "no"),
          QUrl("othershop://kivo?" + forged.query()), QUrl("testshop://other?" + forged.query()),
          QUrl("testshop://kivo@other?" + forged.query())}) {
        SCOPED_TRACE(url.toString().toStdString());
        Kivo::getAuthURL(url);
        expectStillWaiting();
    }

    Kivo::getAuthURL(answer);
    // The genuine answer has been taken, so an address with the same state must not lead to
    // another request.
    Kivo::getAuthURL(forged);
    waitUntilSignedIn();
    EXPECT_THAT(bank.requests(Endpoint::sdkAuth), SizeIs(1));
}

TEST_F(SilentBankApp, AnAnswerThatTheShopGetsOnAnotherThreadSignsInAndThePaymentPays)
{
    shop.pay(order);
    const auto answer = approvalOf(waitForLink());
    // join() blocks the main thread, so the call must hand the answer over and return without
    // waiting for that thread.
    std::thread([&] { Kivo::getAuthURL(answer); }).join();
    customer.click("Оплатить");
    customer.click("Закрыть");

    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::success));
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
}

TEST_F(SilentBankApp, AnswerWithoutAFullApprovalFails)
{
    // Each of these ends the wait with an error. That includes the addresses without a state,
    // whereas one with a different state is ignored and the wait goes on.
    const std::vector<std::function<QUrl(QUrl)>> spoilings = {
        [](QUrl url) { return withItem(url, "error", "denied"); },
        [](QUrl url) { return withItem(url, "status", "pending"); },
        [](QUrl url) { return QUrl("testshop://kivo?code=" + QUrlQuery(url).queryItemValue("code")); },
        [](QUrl url) { return QUrl("testshop://kivo?code&state=" + QUrlQuery(url).queryItemValue("state")); },
        [](QUrl url) { return url.adjusted(QUrl::RemoveQuery); },
    };
    qsizetype attempts = 0;
    for (const auto& spoil : spoilings) {
        shop.pay(order);
        Kivo::getAuthURL(spoil(approvalOf(waitForLink(++attempts))));
        giveUpAtHandOver();
        EXPECT_EQ(shop.outcomes().back(), KivoState::error);
    }
    EXPECT_THAT(bank.requests(Endpoint::sdkAuth), IsEmpty());
}

TEST_F(SilentBankApp, CodeServesOnceInASession)
{
    bank.setToggle("saveBank", true);
    // The hanging request keeps the payment in the session in which the code has just been used.
    bank.inject(Endpoint::listCards, Fault::hang());
    shop.pay(order);
    const auto answer = approvalOf(waitForLink());
    Kivo::getAuthURL(answer);
    waitForHeldRequest();

    // As the cards list does when it has the customer confirmed again.
    const auto authService = service<AuthService>();
    // The second sign-in is started first and awaited after the answer, because the answer needs a
    // sign-in that is waiting for it.
    auto again = attempt(authService->appAuth());
    Kivo::getAuthURL(answer);
    const auto replayed = await(std::move(again));
    EXPECT_TRUE(!replayed && replayed.error().is(ErrorCode::bankAppError));
}

TEST_F(SignIn, OnlyTheTestEnvironmentsSendTheTestCode)
{
    for (const auto environment :
         {KEnvironment::sandboxFakeBankApp, KEnvironment::sandbox, KEnvironment::production}) {
        SCOPED_TRACE(static_cast<int>(environment));
        const bool isProduction = environment == KEnvironment::production;
        bank.clearRequests();
        shop.options.environment = environment;
        shop.setUpSdk();
        // Without this the sign-in saved in one environment would spare the next round the app.
        Kivo::logout();

        shop.pay(order);
        if (environment == KEnvironment::sandboxFakeBankApp) {
            // The fake app is a screen of the SDK: no link is opened, and the approval comes by
            // itself after two seconds of the clock.
            customer.waitFor(L10n::Fake::title().simplified());
            Clock::instance().advance(std::chrono::seconds(2));
        } else {
            bankApp.approve();
        }
        waitUntilSignedIn();

        const auto request = bank.requests(Endpoint::sdkAuth).at(0);
        EXPECT_EQ(request.host, isProduction ? Host::gateway : Host::testGateway);
        // The left side is true when the test code is missing from the body, so it must be missing
        // in production and present in both other environments.
        EXPECT_EQ(request.body.find(sandbox::agreed::testAuthCode) == std::string::npos, isProduction);
        EXPECT_THAT(bank.violations(), IsEmpty());
        delete shop.window();
        shop.outcomes();
    }
    // Three rounds but two links, since the fake app needs none.
    EXPECT_THAT(bankApp.openedLinks(), SizeIs(2));
}

TEST_F(SignIn, EveryVerdictButAReviewIsARefusal)
{
    saveSignIn();
    // An action that the SDK does not know must be treated like a denial, not let through.
    for (const auto verdict : {sandbox::Verdict::deny, sandbox::Verdict::unknownAction}) {
        bank.configure([&](BankSetup& setup) { setup.behaviour.atSignIn = verdict; });
        shop.pay(order);
        giveUpAtHandOver();
        EXPECT_EQ(shop.outcomes().back(), KivoState::cancelled);
    }
    EXPECT_THAT(bank.requests(Endpoint::listCards), IsEmpty());
    // A refusal by verdict keeps the saved sign-in, unlike a 401, which removes it.
    EXPECT_TRUE(cookies.cookie(CookieType::idKey));
}

TEST_F(SignIn, NoFailureLeavesTheSplashStanding)
{
    struct Case {
        const char* name;
        std::function<void()> prepare;
        KivoMethod method = KivoMethod::default_();
        KivoState state = KivoState::error;
    };
    // Gives a function to be run later by the case. With skips = 1 the first request gets through
    // and the second fails.
    const auto fail = [this](Endpoint endpoint, int skips = 0) {
        return [=, this] { bank.inject(endpoint, Fault::badGateway().skipping(skips)); };
    };
    const auto instalments = [this](sandbox::Instalments offer) {
        return [=, this] { bank.configure([=](BankSetup& setup) { setup.behaviour.instalments = offer; }); };
    };
    // The single card holds nothing and the other ways to pay are switched off, so there is
    // nothing left to pay with.
    const auto oneEmptyCard = [this] {
        bank.configure([](BankSetup& setup) { setup.customer.cards = {{101, "Пустая", "4821", 0}}; });
        bank.setToggle("sbp", false);
        bank.setToggle("newCreditCard", false);
    };
    // The empty first card makes the SDK ask for the cards a second time, and it is this second
    // request that fails.
    const auto firstCardShort = [&] {
        bank.configure([](BankSetup& setup) { setup.customer.cards.front().balance = 0; });
        Kivo::logout();
        fail(Endpoint::listCards, 1)();
    };
    // A customer without money counts as having cancelled in a usual payment, but as an error in a
    // payment in parts.
    const std::vector<Case> cases = {
        {"session", fail(Endpoint::sessionId)},
        {"cards", fail(Endpoint::listCards)},
        {"all cards", firstCardShort},
        {"no money", oneEmptyCard, KivoMethod::default_(), KivoState::cancelled},
        {"cards for instalments", fail(Endpoint::listCards), KivoMethod::withPartPay()},
        {"plan", fail(Endpoint::createPaymentPlan), KivoMethod::withPartPay()},
        {"no instalments", instalments(sandbox::Instalments::notOffered), KivoMethod::withPartPay()},
        {"no money for instalments", oneEmptyCard, KivoMethod::withPartPay()},
    };

    const auto app = instantApp();
    shop.options.bnplPlan = true;
    shop.setUpSdk();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Undoes what the case before has configured.
        bank.configure([](BankSetup& setup) { setup = {}; });
        each.prepare();
        shop.method = each.method;
        shop.pay(order);
        giveUpAtHandOver();
        EXPECT_EQ(shop.outcomes().back(), each.state);
    }
}

TEST_F(SignIn, RetryAfterALostConnectionStartsWithTheMerchantsReturnUrl)
{
    bank.inject(Endpoint::listCards, Fault::drop());
    const auto app = instantApp();
    shop.pay(order);
    // A dropped connection offers another try, while an error from the gateway leads to the
    // hand-over offer.
    customer.find("Попробовать ещё раз");

    // As the phone sign-in leaves it. The bank refuses a session with this address.
    service<SDKManager>()->overrideRedirectUri(bank.setup().configuration.phoneReturnUrl->c_str());
    bank.clearRequests();
    customer.click("Попробовать ещё раз");
    waitUntilSignedIn();
}

/// A lost connection to the cards is no error of the payment until the customer gives up, unlike one of the
/// session: a customer who tries again and then closes the sheet in the bank app's wait has cancelled.
TEST_F(SilentBankApp, ClosingAfterARetryTellsWhatTheLostConnectionLeft)
{
    struct Case {
        const char* name;
        Endpoint lost;
        KivoState state;
        QString description;
    };
    const std::vector<Case> cases = {
        {"cards", Endpoint::listCards, KivoState::cancelled, u"Клиент закрыл SDK."_s},
        {"session", Endpoint::sessionId, KivoState::error, L10n::Error::system()},
    };

    // A saved sign-in would make the retry pass the app by, and no link would come.
    bank.setToggle("refresh", false);
    qsizetype links = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        bank.inject(each.lost, Fault::drop());
        shop.pay(bank.registerOrder());
        // The cards are asked for only after a sign-in, so that case approves link 1, loses the
        // connection and closes the sheet at link 2. The session is lost before any app opens, so
        // its retry gives link 3.
        if (each.lost == Endpoint::listCards)
            Kivo::getAuthURL(approvalOf(waitForLink(++links)));
        customer.click("Попробовать ещё раз");
        waitForLink(++links);
        customer.press(Qt::Key_Escape);

        shop.outcomes();
        EXPECT_EQ(shop.replies().back().state, each.state);
        EXPECT_EQ(shop.replies().back().description, each.description);
    }
}

/// Without a saved sign-in the customer goes through the bank's app once more, and the app answers for the
/// same order with the code that it gave before, now for the gateway's new session.
TEST_F(SignIn, RetryAfterALostConnectionSignsInThroughTheAppAgain)
{
    bank.setToggle("refresh", false);
    bank.inject(Endpoint::listCards, Fault::drop());
    shop.pay(order);
    bankApp.approve();
    customer.click("Попробовать ещё раз");
    // The retry opens the app again, and the order must be charged once for the two approvals.
    bankApp.approve();
    customer.click("Оплатить");
    customer.click("Закрыть");

    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::success));
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
}

TEST_F(SilentBankApp, AnAnswerToAnotherPathOfTheShopIsNotTheBanksAnswer)
{
    shop.pay(order);
    const auto answer = approvalOf(waitForLink());
    auto elsewhere = answer;
    // State, code, scheme and host are all right here; only the path differs.
    elsewhere.setPath(u"/elsewhere"_s);
    Kivo::getAuthURL(elsewhere);
    expectStillWaiting();

    Kivo::getAuthURL(answer);
    waitUntilSignedIn();
}

TEST_F(SilentBankApp, NoEventRepeatsAReturnUrl)
{
    const auto provider = std::make_shared<RecordingProvider>(u"merchantAnalytics"_s);
    Kivo::registerAnalyticsProvider(provider);
    shop.pay(order);
    // The status makes the sign-in fail, so that the failure is reported while the address holds a
    // code that is easy to find in the events.
    Kivo::getAuthURL(withItem(withItem(approvalOf(waitForLink()), "code", "secret"), "status", "fail"));
    giveUpAtHandOver();

    EXPECT_THAT(provider->calls, Contains(StartsWith("LCBankAppAuthFail ")));
    EXPECT_THAT(provider->calls, Each(Not(HasSubstr("secret"))));
}

/// The names of the sign-in's events that `calls` holds from `start` on, up to the authorisation request.
std::vector<std::string> signInEvents(const std::vector<std::string>& calls, size_t start)
{
    static const std::set<std::string> ofSignIn = {
        "STGetFailRefresh", "STGetGoodRefresh",  "RQSessionId", "RQGoodSessionId", "RSGoodSessionId",
        "LCBankAppAuth",    "LCBankAppAuthGood", "SCVardo",     "SCVardoFail",     "RQSdkAuth"};
    std::vector<std::string> names;
    for (auto each = calls.begin() + qsizetype(start); each != calls.end(); ++each) {
        // An event is recorded as its name, a space and its parameters. Without a space find()
        // gives npos and the whole text is the name.
        const auto name = each->substr(0, each->find(' '));
        if (!ofSignIn.contains(name))
            continue;
        names.push_back(name);
        // The request itself is included; what follows it is left out.
        if (name == "RQSdkAuth")
            break;
    }
    return names;
}

/// However early the device report is made, the merchant hears of it once for each authorisation request, at
/// the request and with the session it belongs to.
TEST_F(SignIn, EachAuthorisationRequestTellsOfItsDeviceReportOnce)
{
    const auto events = AnalyticsFixture::registerProvider(u"merchantAnalytics"_s);
    const auto signIn = [&](const std::function<void()>& approve) {
        // The provider's record grows over all payments, so each sign-in is read from where it
        // began.
        const auto start = events->calls.size();
        shop.pay(bank.registerOrder());
        approve();
        waitUntilSignedIn();
        delete shop.window();
        shop.outcomes();
        bank.clearRequests();
        return signInEvents(events->calls, start);
    };
    const auto throughTheApp = [this] { bankApp.approve(); };

    EXPECT_THAT(signIn(throughTheApp),
                ElementsAre("STGetFailRefresh", "RQSessionId", "RQGoodSessionId", "RSGoodSessionId",
                            "LCBankAppAuth", "LCBankAppAuthGood", "SCVardo", "RQSdkAuth"));
    // The saved sign-in needs no approval, and the events of the bank's app are missing.
    EXPECT_THAT(signIn([] {}),
                ElementsAre("STGetGoodRefresh", "RQSessionId", "RQGoodSessionId", "RSGoodSessionId",
                            "SCVardo", "STGetGoodRefresh", "STGetGoodRefresh", "RQSdkAuth"));
    // The saved sign-in is still found, as the first event shows, but the payment goes through the
    // app all the same.
    bank.setToggle("refresh", false);
    EXPECT_THAT(signIn(throughTheApp),
                ElementsAre("STGetGoodRefresh", "RQSessionId", "RQGoodSessionId", "RSGoodSessionId",
                            "LCBankAppAuth", "LCBankAppAuthGood", "SCVardo", "RQSdkAuth"));
    // Covers all three payments: a report event without a session must not occur at all.
    EXPECT_THAT(events->calls, Each(Not(AllOf(StartsWith("SCVardo"), Not(HasSubstr(" SessionId="))))));
}

TEST_F(SignIn, ASessionThatFailsTellsOfNoDeviceReport)
{
    const auto events = AnalyticsFixture::registerProvider(u"merchantAnalytics"_s);
    saveSignIn();
    bank.inject(Endpoint::sessionId, Fault::badGateway());
    shop.pay(order);
    giveUpAtHandOver();

    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::error));
    EXPECT_THAT(events->calls, Contains(StartsWith("RQSessionId ")));
    // The saved sign-in would let the device report start early, but without a session there is no
    // request to which it could belong.
    EXPECT_THAT(events->calls, Each(Not(StartsWith("SCVardo"))));
}

/// The moment of which the device report of a request tells.
QDateTime reportTimeOf(const sandbox::ReceivedRequest& request)
{
    // The device report is a string that holds JSON of its own, so it is parsed twice. A missing
    // key throws.
    const auto deviceInfo = nlohmann::json::parse(request.body).at("deviceInfo").get<std::string>();
    const auto stamp = nlohmann::json::parse(deviceInfo).at("TIMESTAMP").get<std::string>();
    // T and Z are quoted and match as plain characters, so the stamp is read as local time. A
    // stamp of another form gives an invalid date, which the caller asserts against.
    return QDateTime::fromString(QString::fromStdString(stamp), u"yyyy-MM-dd'T'HH:mm:ss'Z'"_s);
}

/// A report made as the bank's app opens is sent only while its location may stand in for a fresh one, and a
/// report made afresh is heard of as the early one would be.
TEST_F(SignIn, AnEarlyDeviceReportIsSentOnlyWhileItsLocationMayStandInForAFreshOne)
{
    struct Case {
        std::chrono::seconds stay;
        std::chrono::seconds ageOfReport;
    };
    const auto events = AnalyticsFixture::registerProvider(u"merchantAnalytics"_s);
    Clock::instance().freeze();
    // After 30 seconds in the app the report is made afresh and its age is 0. After 5 seconds the
    // early one is sent, 5 seconds old. The frozen clock makes these ages exact.
    for (const auto& [stay, ageOfReport] : {Case{30s, 0s}, Case{5s, 5s}}) {
        SCOPED_TRACE(stay.count());
        Kivo::logout();
        const auto start = events->calls.size();
        shop.pay(bank.registerOrder());
        customer.waitUntil("the bank app to open", [this] { return bankApp.isOpen(); });
        Clock::instance().advance(stay);
        bankApp.approve();
        waitUntilSignedIn();

        const auto requests = bank.requests(Endpoint::sdkAuth);
        ASSERT_THAT(requests, SizeIs(1));
        const auto reportTime = reportTimeOf(requests.front());
        ASSERT_TRUE(reportTime.isValid());
        EXPECT_EQ(reportTime.secsTo(Clock::instance().currentDateTime()), ageOfReport.count());
        // The same list for both stays: the merchant cannot tell a renewed report from an early
        // one, and neither is told twice.
        EXPECT_THAT(signInEvents(events->calls, start),
                    ElementsAre("STGetFailRefresh", "RQSessionId", "RQGoodSessionId", "RSGoodSessionId",
                                "LCBankAppAuth", "LCBankAppAuthGood", "SCVardo", "RQSdkAuth"));
        delete shop.window();
        shop.outcomes();
        bank.clearRequests();
    }
}

TEST_F(SignIn, SavedSignInShowsOtherCardsOnlyAfterTheCustomerIsConfirmed)
{
    saveSignIn();
    bank.configure([](BankSetup& setup) { setup.customer.cards.front().balance = 0; });
    shop.pay(order);

    // This machine has no fingerprint reader.
    customer.waitUntil("the bank app to open", [this] { return bankApp.isOpen(); });
    // The other card must stay hidden until the app has confirmed the customer.
    EXPECT_FALSE(customer.sees("7305"));
    bankApp.approve();
    customer.click("Норв Путешествия •• 7305");
    customer.waitFor("Тёплый свет»");
    EXPECT_EQ(service<UserService>()->selectedCard()->paymentID, 102);
}

/// The app that the customer used last has been uninstalled.
class BankAppPicker : public SignIn {
protected:
    // The remembered app is set and removed before the payment starts, so the payment finds it
    // missing and comes to the picker. The tests begin there, with no link opened yet.
    void SetUp() override
    {
        bank.setToggle("saveBank", true);
        selectedBankDefault.setValue(1);
        bankApp.uninstall("norvbank");
        shop.pay(order);
        customer.waitFor("Не получилось открыть приложение");
    }
};

TEST_F(BankAppPicker, DoubleClickOpensTheAppOnceAndTheChoiceIsRemembered)
{
    bankApp.install("norvlite");
    customer.find("Норвбанк Лайт");
    takeScreenshots("bank-app-picker");
    // The second click must not open the app again.
    customer.doubleClick("Норвбанк Лайт");
    bankApp.approve();
    waitUntilSignedIn();

    EXPECT_THAT(bankApp.openedLinks(), SizeIs(1));
    // The choice replaces the 1 that SetUp() stored.
    EXPECT_EQ(selectedBankDefault.value(), 2);
}

// The parameter is a member function of the sandbox's app, so that both ways of leaving it run
// through the same test.
class LastBankAppInThePicker : public BankAppPicker,
                               public testing::WithParamInterface<void (sandbox::InstalledBankApp::*)()> {};

TEST_P(LastBankAppInThePicker, FailingShowsOneAlert)
{
    bankApp.install("norvlite");
    customer.click("Норвбанк Лайт");
    // The app may be left only after the shop has lost the focus, or there would be no return to
    // notice.
    customer.waitUntil("the shop to lose the focus", [] { return !AppState::instance().isActive(); });
    (bankApp.*GetParam())();
    passGrace();
    customer.waitFor("Не смогли открыть ни одно из приложений банка");
    // Gives a second alert the time to appear before the screens are counted.
    passGrace();

    const auto* root = RootVC::of(*service<SDKManager>());
    EXPECT_THAT(root->topSheet()->viewControllers(), SizeIs(3)) << "The splash, the picker and the alert";
    customer.press(Qt::Key_Escape);
    ASSERT_THAT(shop.outcomes(), ElementsAre(KivoState::error));
    EXPECT_EQ(shop.replies().back().description, noBankAppError);
}

// Closed, the app says nothing; declining, it answers after the shop has become active again.
INSTANTIATE_TEST_SUITE_P(, LastBankAppInThePicker,
                         testing::Values(&sandbox::InstalledBankApp::closeWithoutAnswer,
                                         &sandbox::InstalledBankApp::decline));

TEST_F(BankAppPicker, CloseEndsThePaymentWithoutAnotherApp)
{
    customer.click("Закрыть");

    // Closing the picker is a cancellation, while closing it after an app has failed, as above, is
    // an error.
    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::cancelled));
    EXPECT_THAT(bankApp.openedLinks(), IsEmpty());
}

TEST_F(BankAppPicker, TwelveTapsOnTheTitleOfferTheBetaApp)
{
    bankApp.install("norvbeta");
    // Takes its link and never answers, so the customer is left without a sign-in and can go on to
    // tap the title.
    const links::SchemeHandler silentApp("norvlite", [](const QUrl&) { return true; });
    customer.click("Норвбанк Лайт");
    for (int tap = 0; tap < 12; ++tap) {
        // Checked before each tap, that is after 0 to 11 of them, so the beta app may appear only
        // with the twelfth.
        EXPECT_FALSE(customer.sees("Норвбанк Бета"));
        customer.click(localizationDefault.value()->authTitle);
    }

    customer.click("Норвбанк Бета");
    bankApp.approve();
    waitUntilSignedIn();
}

} // namespace
} // namespace kivo::test
