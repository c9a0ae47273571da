/*
 * Checks what the network service reports when a call fails, and above all whether a payment was
 * refused, left unanswered or not sent at all. Most tests queue a fault for an endpoint of the
 * sandbox bank, send a target through the service, and compare the resulting error with the
 * requests that the bank recorded. A queued fault serves one request unless it is made to repeat.
 * Further tests cover repeated attempts, cancelling, analytics events, the sticky routing values
 * and the address lookup.
 */
#include "KivoSdk/Core/FeatureToggleService.h"
#include "KivoSdk/Models/PaymentTokenModel.h"
#include "KivoSdk/Network/BaseRequestManager.h"
#include "KivoSdk/Network/Targets/AuthTarget.h"
#include "KivoSdk/Network/Targets/ConfigTarget.h"
#include "KivoSdk/Network/Targets/PaymentTarget.h"
#include "KivoSdk/Network/Targets/RejectTarget.h"
#include "Platform/Time/Clock.h"
#include "Tests/Network/NetworkFixture.h"

#include <set>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace testing;

namespace kivo::test {

namespace {

using sandbox::Endpoint;
using sandbox::Fault;
using sandbox::Host;

class Network : public NetworkFixture {
protected:
    void waitUntilHeld()
    {
        // A failed ASSERT leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(waitUntil([&] { return bank.heldRequests() == 1; }));
    }

    void pointGatewayAt(const std::string& url)
    {
        auto settings = bankSettings();
        settings.hosts[HostType::productionGateway] = QUrl(text(url));
        // Changed settings take effect through a full assembly, which also replaces the network
        // member.
        assembleServices(settings);
    }
};

TEST_F(Network, PaymentWithoutAVerdictIsNeitherPaidNorRefused)
{
    // A readable error code in the body is a verdict, whatever the status: code 7 means refused
    // with 200 and with 500 alike. A 502, 404 or 302 without such a body leaves the payment
    // unanswered, even though a status did arrive. Where the connection failed or the answer had
    // no end, httpCode holds a negative code instead.
    const struct {
        Fault fault;
        ErrorCode code;
        int httpCode;
        Delivery delivery;
    } cases[] = {
        {Fault::answer(200, R"({"errorCode":"7"})"), ErrorCode::noMoney, 200, Delivery::refused},
        {Fault::answer(500, R"({"errorCode":"7"})"), ErrorCode::noMoney, 500, Delivery::refused},
        {Fault::badGateway(), ErrorCode::errorSystem, 502, Delivery::unanswered},
        {Fault::answer(404, ""), ErrorCode::errorSystem, 404, Delivery::unanswered},
        {Fault::answer(302, ""), ErrorCode::errorSystem, 302, Delivery::unanswered},
        {Fault::drop(), ErrorCode::noInternetConnection, -1005, Delivery::unanswered},
        {Fault::cutShort(), ErrorCode::noInternetConnection, -1005, Delivery::unanswered},
        {Fault::endless(), ErrorCode::unowned, -1103, Delivery::unanswered},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.httpCode);
        bank.clearRequests();
        bank.inject(Endpoint::payOnline, expected.fault);

        const auto error = failureOf(network->send(payOnline()));

        EXPECT_EQ(error.code, static_cast<qint64>(expected.code));
        EXPECT_EQ(error.httpCode, expected.httpCode);
        EXPECT_EQ(error.delivery, expected.delivery);
        // Response data goes with a real status: present for 502, absent for -1005.
        EXPECT_EQ(error.data.has_value(), expected.httpCode > 0);
        // Without options an unanswered payment is sent once and not repeated.
        EXPECT_THAT(bank.requests(), SizeIs(1));
    }

    // An empty body with status 200 is a success for send(), which decodes no record.
    bank.inject(Endpoint::payOnline, Fault::answer(200, ""));
    EXPECT_NO_THROW(await(network->send(payOnline())));
}

TEST_F(Network, PaymentThatNeverLeftSaysSo)
{
    // Two attempts are allowed, so notSent has to hold after the last of them and not just after
    // the first.
    const auto expectNotSent = [&](ErrorCode code) {
        const auto error = failureOf(network->send(payOnline(), {.maxAttempts = 2}));
        EXPECT_EQ(error.code, static_cast<qint64>(code));
        EXPECT_EQ(error.delivery, Delivery::notSent);
    };

    // A line break in a header value would start another header, so the request must fail before
    // it leaves.
    locator.resolve<AuthManager>()->lang = u"ru\r\nX-Injected: 1"_s;
    expectNotSent(ErrorCode::unowned);
    // The new assembly also has to drop the language set above; if it stayed, the next call would
    // end as unowned again and not as ssl.
    pointGatewayAt(bank.startFlawedServer(sandbox::TlsFlaw::selfSigned));
    // The switch is meant for the clickstream client alone.
    locator.resolve<FeatureToggleService>()->setFeatures({{u"allowClickStreamAllCerts"_s, true}});
    expectNotSent(ErrorCode::ssl);
    pointGatewayAt("https://127.0.0.1:1");
    expectNotSent(ErrorCode::unowned);
    // These settings name no hosts, so the gateway has no address.
    assembleServices(Settings::parse("{}"));
    expectNotSent(ErrorCode::unowned);

    EXPECT_THAT(bank.requests(), IsEmpty());
}

TEST_F(Network, RefusalAfterAnUnansweredAttemptIsNoVerdict)
{
    // The bank charges the order first and drops the connection afterwards. The second attempt is
    // then refused with a body, but that refusal says nothing about the first attempt, so the
    // result has to stay unanswered. The single charge of 150,000 shows that the money was in fact
    // taken.
    bank.inject(Endpoint::payOnline, Fault::drop(Fault::afterWork));

    const auto error = failureOf(network->send(payOnline(), {.maxAttempts = 2}));

    EXPECT_TRUE(error.data.has_value()) << "The bank refuses to charge the order again";
    EXPECT_EQ(error.delivery, Delivery::unanswered);
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
}

TEST_F(Network, OnlyUnansweredAttemptsAreRepeatedAndOnlyAsOftenAsAllowed)
{
    // Zero allowed attempts still send one request. A dropped connection is reported as -1005, so
    // the list 500, 423, 403 does not stop it and four requests go out, while a list with -1005
    // stops it after one. A 502 is not repeated even with four attempts allowed.
    const struct {
        Fault fault;
        RequestOptions options;
        int requests;
    } cases[] = {
        {Fault::drop(), {.maxAttempts = 0}, 1},
        {Fault::drop(), {.maxAttempts = 4, .excludedCodes = {500, 423, 403}}, 4},
        {Fault::drop(), {.maxAttempts = 4, .excludedCodes = {-1005}}, 1},
        {Fault::badGateway(), {.maxAttempts = 4}, 1},
    };
    for (const auto& [fault, options, requests] : cases) {
        // The faults repeat without end, so the one from the previous case must be removed first.
        bank.clearFaults();
        bank.clearRequests();
        bank.inject(Endpoint::payOnline, fault.always());
        failureOf(network->send(payOnline(), options));

        std::set<std::string> requestIds;
        for (const auto& request : bank.requests())
            requestIds.insert(request.header("RqUID"));
        EXPECT_THAT(bank.requests(), SizeIs(requests));
        // A set drops duplicates, so equal sizes prove that each attempt carried its own RqUID.
        EXPECT_THAT(requestIds, SizeIs(requests));
    }
}

TEST_F(Network, TimeOutIsRepeatedEvenWhenExcludedAndThenReported)
{
    // With the clock frozen, a time-out comes only when the test moves the time.
    Clock::instance().freeze();
    bank.inject(Endpoint::remoteConfig, Fault::hang().always());
    auto sending = network->send(ConfigTarget::getConfig(), {.maxAttempts = 2, .excludedCodes = {-1001}});
    for (const int attempts : {1, 2}) {
        // The clock moves only after the attempt has reached the bank. Moved earlier, the 20
        // seconds could pass before the new attempt starts to count them. The second pass also
        // shows that excluding -1001 does not prevent the repeat.
        ASSERT_TRUE(waitUntil([&] { return std::ssize(bank.requests()) == attempts; }));
        Clock::instance().advance(20s);
    }

    const auto error = failureOf(std::move(sending));
    EXPECT_TRUE(error.is(ErrorCode::timeOut));
    EXPECT_EQ(error.delivery, Delivery::unanswered);
}

TEST_F(Network, CancelledRequestIsNotRepeatedAndIsNoError)
{
    const auto scope = Scope::begin();
    bank.inject(Endpoint::payOnline, Fault::hang());
    auto sending = network->send(payOnline(), {.maxAttempts = 4});
    // Ending the scope before the request is at the bank would test a call that never started.
    waitUntilHeld();
    scope->end();

    EXPECT_THROW(await(std::move(sending)), Cancelled);
    // The ended scope is still current, so a new call is cancelled too, before it causes an event
    // or a request. That is why both counts below stay at one.
    EXPECT_THROW(await(network->send(payOnline())), Cancelled);
    EXPECT_THAT(events(), ElementsAre(u"RQPayOnline"_s));
    EXPECT_THAT(bank.requests(), SizeIs(1));
}

TEST_F(Network, FarewellLeavesWithTheHeadersOfThePaymentThatEnded)
{
    // An ended scope is made current, and the farewell has to go out in spite of it.
    Scope::begin()->end();
    network->sendFarewell(RejectTarget::stausReport(text(bank.signedInSession(order))));
    // These two calls take away the payment and the order that the headers are built from. Status
    // 200 from the bank then shows that the headers were fixed when sendFarewell() was called.
    locator.resolve<AuthManager>()->startNewPayment();
    locator.resolve<SDKManager>()->closeSdk();
    Scope::begin()->leave();

    // The answer read next must already be recorded, as value() throws on an empty one.
    ASSERT_TRUE(waitUntil([&] { return events().size() == 2; }));
    EXPECT_EQ(bank.requests(Endpoint::statusReport).at(0).answer.value().status, 200);
}

TEST_F(Network, AnalyticsHearsOfEachAttemptAndOfTheDecoding)
{
    const auto target = PaymentTarget::getPaymentToken({});
    // The two answers are used in this order. The empty object decodes although its status is 500;
    // the array is not an object and fails to decode although its status is 200.
    bank.inject(Endpoint::paymentToken, Fault::answer(500, "{}"));
    bank.inject(Endpoint::paymentToken, Fault::answer(200, "[]"));

    // A whole record counts whatever the status.
    await(network->request<PaymentTokenModel>(target));
    EXPECT_THAT(events(), Contains(u"RSGoodPaymentToken"_s));

    const auto error = failureOf(network->request<PaymentTokenModel>(target));
    EXPECT_TRUE(error.is(ErrorCode::failDecode));
    EXPECT_EQ(error.delivery, Delivery::unanswered);
    EXPECT_THAT(events(),
                AllOf(Contains(u"RQPaymentToken"_s).Times(2), Contains(u"RSGoodPaymentToken"_s).Times(1)));
    // The decoding error is reported last, after the event of its request.
    EXPECT_EQ(events().last(), u"Error.getPaymentToken"_s);
}

TEST_F(Network, OnlyGatewayAnswersTouchTheStickyValues)
{
    // The first call learns the sticky values from the gateway. The lookup and the token exchange
    // come between, and the last call shows whether either of them changed what is sent back.
    await(network->send(ConfigTarget::getConfig()));
    await(network->lookUpIpAddress());
    bank.inject(Endpoint::tokenExchange, Fault::answer(200, ""));
    await(network->send(AuthTarget::tokenExchange({}), {.host = HostKind::idService}));
    await(network->send(ConfigTarget::getConfig()));

    const auto request = bank.requests().back();
    EXPECT_EQ(request.header("x-pod-sticky"), "gateway-pod-7");
    EXPECT_EQ(request.header("Cookie"), "X-Geo-Sticky=north-2; X-KV-D-M=route-41c9");

    // They route among the gateway's own servers, and another host is given none of them.
    EXPECT_THAT(bank.requests(Host::idService).at(0).headers,
                AllOf(Not(Contains(Key("x-pod-sticky"))), Not(Contains(Key("cookie")))));
}

TEST(StickyValues, OnlyTheRoutingCookieOutlivesAnAnswerThatLacksIt)
{
    StickyValues sticky;
    // Header names match in any letter case, and one value may hold several cookies divided by
    // line breaks. Of the three here, "other" is ignored and two are kept.
    sticky.update({.headers = {{u"X-Pod-Sticky"_s, u"pod"_s},
                               {u"set-cookie"_s, u"X-KV-D-M=route\nother=1\nX-Geo-Sticky=geo"_s}}});
    EXPECT_EQ(sticky.pod, u"pod"_s);
    EXPECT_THAT(sticky.cookies(), SizeIs(2));

    // What cannot be sent back counts as lacking.
    sticky.update({.headers = {{u"x-pod-sticky"_s, u"p\rod"_s}, {u"Set-Cookie"_s, u"X-Geo-Sticky=g\reo"_s}}});
    // Both new values contain a carriage return. The pod and the geo cookie are therefore cleared,
    // while the route cookie stays from the first answer.
    EXPECT_FALSE(sticky.pod);
    EXPECT_THAT(sticky.cookies(), ElementsAre(Property(&QNetworkCookie::value, "route")));
}

TEST_F(Network, AddressLookupLearnsNothingAndIsNotBelieved)
{
    // Goes first so that there are sticky values which could leak into the lookup.
    await(network->send(ConfigTarget::getConfig()));
    EXPECT_EQ(await(network->lookUpIpAddress()), text(sandbox::customerAddress));
    // The list is closed: one further header, such as a session or merchant value, fails the test.
    EXPECT_THAT(bank.requests(Host::addressLookup).at(0).headers,
                Each(Key(AnyOf("host", "connection", "content-length", "accept-encoding", "accept-language",
                               "user-agent"))));

    // The answer must be a JSON string that holds a plain address. In these raw literals the
    // escapes stay as written, so it is the JSON parser that turns them into a line break or a
    // zero byte. The last body is an address but has no quotes, so it gives "None" as well.
    const std::pair<const char*, QString> cases[] = {
        {R"("2001:db8::1")", u"2001:db8::1"_s},
        {R"("1.2.3.4\r\nAuthorization: x")", u"None"_s},
        {R"("1.2.3.4\u0000x")", u"None"_s},
        {R"("fe80::1%any text")", u"None"_s},
        {R"("1")", u"None"_s},
        {"1.2.3.4", u"None"_s},
    };
    for (const auto& [body, address] : cases) {
        bank.inject(Endpoint::addressLookup, Fault::answer(200, body));
        EXPECT_EQ(await(network->lookUpIpAddress()), address) << body;
    }
}

} // namespace

} // namespace kivo::test
