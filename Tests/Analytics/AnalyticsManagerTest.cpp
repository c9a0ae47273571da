/*
 * Tests how the analytics manager turns screens, requests and errors into events, and what it adds
 * to them from the open payment. Each test sets up the payment, the sign-in and the identifiers,
 * sends events, and reads the lines that the recording provider got. Delivery happens later than
 * sending, so `delivered` drains the queue before it reads.
 */
#include "KivoSdk/Analytics/AnalyticsManager.h"

#include "KivoSdk/Resources/SdkBundle.h"
#include "Tests/Analytics/AnalyticsFixture.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

using namespace Qt::StringLiterals;

namespace kivo::test {

namespace {

/// A payment of which events need only the merchant's login.
struct OpenPayment final : SDKManager {
    // The completion is dropped and never called, because the tests use only the sign-in data of
    // the order.
    void open(PaymentOrder order, Completion) override { info = order.authInfo; }
    void closeSdk() override { info.reset(); }
    void closeAtOnce() override { closeSdk(); }
    std::optional<AuthInfo> authInfo() const override { return info; }

    void setSurface(std::shared_ptr<PaymentSurface>) override {}
    PaymentSurface* surface() const override { return nullptr; }
    std::optional<BindingInfo> bindingInfo() const override { return {}; }
    void overrideRedirectUri(std::optional<QString>) override {}
    PayStrategy payStrategy() const override { return PayStrategy::auto_; }
    void setPayStrategy(PayStrategy) override {}
    void setResult(KivoState) override {}
    void setError(KVError) override {}
    bool isPaying() const override { return false; }
    std::shared_ptr<void> beginPayingRequest() override { return {}; }

    std::optional<AuthInfo> info;
};

struct Events : AnalyticsFixture {
    std::vector<std::string> delivered()
    {
        // Draining comes first, as events may still be queued. The exchange empties the list, so
        // the next call returns only what was sent since.
        drainEvents();
        return std::exchange(provider->calls, {});
    }

    // The fixture is constructed while its test is the current one, so each test's provider is
    // named after that test.
    std::shared_ptr<RecordingProvider> provider =
        registerProvider(QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::shared_ptr<AuthManager> auth = std::make_shared<DefaultAuthManager>();
    std::shared_ptr<OpenPayment> payment = std::make_shared<OpenPayment>();
    // Holds the same objects that the tests change, and must stay declared after them.
    DefaultAnalyticsManager analytics{service, auth, payment, identifiers};
    // The events take the last part of the path, so this becomes "SessionId" in their names. The
    // bracketed argument is there to be cut off: the error events name only "getSessionId".
    const RequestName request{u"sdk-gateway/v1/sessionId"_s, u"getSessionId(secret)"_s};
    const std::string version = "SDKVersion=" + sdkVersion().toStdString();
};

TEST_F(Events, CarryThePaymentAsItWasWhenTheyHappened)
{
    payment->info.emplace().merchantLogin = u"shop"_s;
    auth->orderID = u"order"_s;
    auth->sessionId = u"session"_s;
    identifiers->setLocalSessionIdentifier(u"local"_s);
    analytics.sendDisappeared(AnlyticsViewName::OTPView);
    // Nothing has arrived yet, so the changes below happen between sending and delivery. An event
    // that read the payment only at delivery would lose its login, order and session.
    EXPECT_THAT(provider->calls, IsEmpty());

    payment->closeSdk();
    auth->startNewPayment();
    identifiers->setLocalSessionIdentifier(std::nullopt);
    // The stale order id is missing from the expected line: the manager's own value, now none,
    // takes precedence over the caller's. The step is not a value that the manager fills in, so it
    // stays.
    analytics.sendEvent(u"Later"_s, {}, {{AnalyticsKey::OrderID, u"stale"_s}, {AnalyticsKey::Step, u"1"_s}});

    EXPECT_THAT(delivered(),
                ElementsAre("LCOTPViewDisappeared LocalSessionId=local MerchLogin=shop OrderID=order "
                                + version + " SessionId=session View=OTPView",
                            "Later " + version + " Step=1 View=None"));
}

TEST_F(Events, NameARequestAndItsAnswer)
{
    // Without a path the function's name is used, so "getIp" gives "RQGetIp".
    analytics.sendRequestStart({{}, u"getIp"_s});
    analytics.sendResponseSuccess(request);
    EXPECT_THAT(delivered(), ElementsAre(StartsWith("RQGetIp "), StartsWith("RSGoodSessionId ")));

    const auto answered = [&](int status, const QByteArray& body) {
        analytics.sendRequestResult(request, HttpResponse{{}, status, {}, body});
        return delivered();
    };
    const auto common = version + " View=None";
    // The boundary lies between these two: 299 still counts as good, while 300 fails and adds its
    // code.
    EXPECT_THAT(answered(299, {}), ElementsAre("RQGoodSessionId " + common));
    EXPECT_THAT(answered(300, {}), ElementsAre("RQFailSessionId HttpCode=300 " + common));
    // The error code and the description are taken from the body. The field `info` does not appear
    // in the event.
    EXPECT_THAT(answered(400, R"({"errorCode": "5", "description": "x", "info": 1})"),
                ElementsAre("RQFailSessionId Description=x ErrorCode=5 HttpCode=400 " + common));
    // A body that cannot be read as the bank's error sends no event here, be it a code that is a
    // number instead of a string, or a page instead of JSON.
    EXPECT_THAT(answered(400, R"({"errorCode": 5})"), IsEmpty());
    EXPECT_THAT(answered(502, "<html>"), IsEmpty());
}

TEST_F(Events, ReportTransportAndDecodingFailuresAsErrors)
{
    analytics.sendRequestResult(request, TransportError(TransportError::Code::notConnectedToInternet, {}));
    // This error leaves no line: three calls are made and two are expected, so of the two SDK
    // errors only the decoding failure is reported.
    analytics.sendRequestError(SDKError(ErrorCode::noMoney), request);
    analytics.sendRequestError(SDKError(ErrorCode::failDecode), request);

    // No answer arrived for the first error, so its status is 0 while the transport's own code,
    // -1009, stands as `HttpCode`. The text of the parsing error is left open by matching only
    // what surrounds it.
    EXPECT_THAT(
        delivered(),
        ElementsAre(
            AllOf(StartsWith("Error.getSessionId HttpCode=-1009 ParsingError="),
                  HasSubstr(" path=sessionId statusCode=0 target=getSessionId view=None")),
            StartsWith("Error.getSessionId path=sessionId sdkErrorCode=-4 sdkErrorCodeCase=failDecode")));
}

} // namespace

} // namespace kivo::test
