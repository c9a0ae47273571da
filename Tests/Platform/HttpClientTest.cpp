/*
 * Drives the HTTP client against an in-process sandbox bank over real TLS connections and checks
 * what callers see and what the server received. A test usually injects a fault for an endpoint,
 * sends a request, and compares the answer or the transport error with the bank's counts of
 * connections, requests and bytes. Those counts matter as much as the error: they show whether a
 * request was repeated, held back or never sent. Tests of time limits freeze the shared clock
 * before sending and advance it by hand.
 */
#include "Platform/Http/HttpClient.h"

#include "Platform/Time/Clock.h"
#include "Sandbox/Bank/Bank.h"
#include "Tests/Support/Awaiting.h"

#include <QFile>
#include <QSslConfiguration>
#include <QTcpServer>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace testing;

namespace kivo::test {

namespace {

using Code = TransportError::Code;
using sandbox::Endpoint;
using sandbox::Fault;
using sandbox::Host;
using sandbox::TlsFlaw;

class Https : public Test {
protected:
    static HttpRequest post(const std::string& host)
    {
        return {.url = QUrl(QString::fromStdString(host + "/sdk-gateway/v2/payOnline")),
                .method = HTTPMethod::post,
                .body = "{}"};
    }

    HttpRequest post() const { return post(bank.url()); }

    // Expects the sending to fail and hands back its error. An answer is recorded as a test
    // failure and yields Code::unknown, so the caller's comparisons still have a value to work on.
    static TransportError failureOf(Task<HttpResponse> sending)
    {
        try {
            ADD_FAILURE() << "Answered with " << await(std::move(sending)).statusCode;
        } catch (const TransportError& error) {
            return error;
        }
        return {Code::unknown, {}};
    }

    // Returns once exactly one request is held by the bank, which proves that it has arrived. A
    // failed assertion here leaves only this helper, not the calling test.
    void waitUntilHeld()
    {
        ASSERT_TRUE(waitUntil([&] { return bank.heldRequests() == 1; }));
    }

    // The bank and the list of decisions stand before the client, because the client's initializer
    // reads the bank's authority and its observer writes to the list. Members are destroyed in
    // reverse order, so the client goes first.
    sandbox::Bank bank;
    std::vector<ServerTrust> decisions;
    HttpClient client{{QByteArray::fromStdString(bank.authorityPem())},
                      [this](const ServerTrust& trust) { decisions.push_back(trust); }};
};

TEST_F(Https, EveryStatusIsAnAnswerAndOneConnectionServesThemAll)
{
    for (const int status : {200, 400, 401, 403, 404, 500, 502}) {
        bank.inject(Endpoint::payOnline, Fault::answer(status, "the body"));
        const auto response = await(client.send(post()));
        EXPECT_EQ(response.statusCode, status);
        EXPECT_EQ(response.body, "the body") << status;
    }
    // Seven answers over one connection show that error statuses such as 500 do not close it.
    EXPECT_EQ(bank.connections(), 1);
}

TEST_F(Https, SharedClientsKeepTheirConnectionsForLaterClientsAndNoRequestWaitsForAnother)
{
    const auto sharing = [&] {
        return std::make_unique<HttpClient>(QByteArrayList{QByteArray::fromStdString(bank.authorityPem())},
                                            ServerTrustObserver(), ConnectionUse::shared);
    };
    bank.inject(Endpoint::payOnline, Fault::answer(200, "").always());
    // The temporary client is destroyed at the end of this statement, so a connection that
    // survives does not belong to it alone.
    await(sharing()->send(post()));
    ASSERT_EQ(bank.connections(), 1);

    // A client made later takes the connection that the first one left open.
    const auto client = sharing();
    // Removes the standing answer, so that the hang takes the first request and the new standing
    // answer takes those after it.
    bank.clearFaults();
    bank.inject(Endpoint::payOnline, Fault::hang());
    bank.inject(Endpoint::payOnline, Fault::answer(200, "").always());
    auto held = client->send(post(), Scope::unbounded());
    waitUntilHeld();
    EXPECT_EQ(bank.connections(), 1);

    // The held request keeps its connection busy, so the next gets one of its own at once, and is answered.
    EXPECT_EQ(await(sharing()->send(post())).statusCode, 200);
    EXPECT_EQ(bank.connections(), 2);
    EXPECT_FALSE(held.isReady());

    bank.release();
    EXPECT_NO_THROW(await(std::move(held)));
    EXPECT_THAT(bank.requests(), SizeIs(3));
}

TEST_F(Https, HeldRequestsThatNobodyWaitsForTakeNoConnectionOfTheOthersAndWaitForNoneOfThem)
{
    // More than Qt opens to one host for a manager. The clock stands still, so that no time limit frees a
    // connection.
    constexpr int held = 7;
    Clock::instance().freeze();
    await(client.send(post()));
    bank.inject(Endpoint::payOnline, Fault::hang().times(held));
    auto report = post();
    // Marks the request as one that nobody waits for, which is what sets it apart from the
    // ordinary requests sent before and after it.
    report.isAwaited = false;
    std::vector<Task<HttpResponse>> reports;
    for (int sent = 0; sent < held; ++sent)
        reports.push_back(client.send(report, Scope::unbounded()));
    ASSERT_TRUE(waitUntil([&] { return bank.heldRequests() == held; }));
    // One connection lies idle from the first request, and each of the seven held requests has
    // opened its own, although the idle one was available: 1 + 7 = 8.
    EXPECT_EQ(bank.connections(), 1 + held);

    // The connection that the first request left open is free for the next.
    EXPECT_NO_THROW(await(client.send(post())));
    EXPECT_EQ(bank.connections(), 1 + held);

    bank.release();
    for (auto& sending : reports)
        EXPECT_NO_THROW(await(std::move(sending)));
    // A later report takes a connection that the earlier ones left open.
    EXPECT_NO_THROW(await(client.send(report)));
    EXPECT_EQ(bank.connections(), 1 + held);
}

// A client may quietly repeat a request when a reused connection closes, which could pay twice.
// Each kind of request is therefore dropped on both a fresh and a reused connection, and must
// arrive once.
TEST_F(Https, DroppedRequestArrivesOnceOnAFreshAndOnAReusedConnection)
{
    auto withoutBody = post();
    withoutBody.body.reset();
    auto get = withoutBody;
    get.method = HTTPMethod::get;

    for (const auto& request : {post(), withoutBody, get}) {
        for (const bool isReused : {false, true}) {
            SCOPED_TRACE(Message() << "reused " << isReused << ", body " << request.body.has_value());
            // A request that succeeds first leaves an open connection behind for the one to be
            // dropped.
            if (isReused)
                await(client.send(request));
            const int connectionsBefore = bank.connections();
            // Forgets the preparing request, so that the count below covers only the dropped one
            // and any repeat of it.
            bank.clearRequests();
            bank.inject(Host::gateway, Fault::drop().always());

            const auto error = failureOf(client.send(request));

            EXPECT_EQ(error.code, Code::networkConnectionLost);
            EXPECT_TRUE(error.mayHaveReachedServer);
            EXPECT_THAT(bank.requests(), SizeIs(1));
            // An unchanged count proves that the request really travelled over the open
            // connection.
            if (isReused)
                EXPECT_EQ(bank.connections(), connectionsBefore);
            bank.clearFaults();
        }
    }
}

TEST_F(Https, FlawedTlsIsRefusedBeforeAnyByteOfTheRequest)
{
    // Not even a careless host application can switch the checks off.
    auto careless = QSslConfiguration::defaultConfiguration();
    careless.setPeerVerifyMode(QSslSocket::VerifyNone);
    careless.setProtocol(QSsl::AnyProtocol);
    QSslConfiguration::setDefaultConfiguration(careless);

    const std::pair<TlsFlaw, Code> cases[] = {
        {TlsFlaw::expired, Code::serverCertificateHasBadDate},
        {TlsFlaw::selfSigned, Code::serverCertificateUntrusted},
        {TlsFlaw::wrongHost, Code::serverCertificateUntrusted},
        {TlsFlaw::untrusted, Code::serverCertificateUntrusted},
        {TlsFlaw::tls11Only, Code::secureConnectionFailed},
    };
    for (const auto& [flaw, code] : cases) {
        SCOPED_TRACE(static_cast<int>(flaw));
        const auto error = failureOf(client.send(post(bank.startFlawedServer(flaw))));
        EXPECT_EQ(error.code, code);
        EXPECT_FALSE(error.mayHaveReachedServer);
    }
    EXPECT_EQ(bank.bytesReceived(Host::flawed), 0u);
    // Five flaws lead to only four decisions: with no TLS version in common, the handshake ends
    // before there is a certificate to judge.
    EXPECT_THAT(decisions, AllOf(SizeIs(4), Each(Field(&ServerTrust::isTrusted, false)),
                                 Each(Field(&ServerTrust::subjects, Not(IsEmpty())))));

    // The counterpart with a flawless server shows that the zero above came from refusal and not
    // from a counter that never moves.
    await(client.send(post(bank.startFlawedServer(TlsFlaw::none))));
    EXPECT_GT(bank.bytesReceived(Host::flawed), 0u);
    EXPECT_TRUE(decisions.back().isTrusted);
}

TEST_F(Https, OnlyAnAnchorMakesTheSandboxTrusted)
{
    HttpClient plain;
    EXPECT_FALSE(failureOf(plain.send(post())).mayHaveReachedServer);
    EXPECT_EQ(bank.bytesReceived(Host::gateway), 0u);

    // A second bank has an authority of its own, so the client below must accept either anchor,
    // and the first bank under the name localhost as well.
    const sandbox::Bank other;
    HttpClient trustingBoth(
        {QByteArray::fromStdString(other.authorityPem()), QByteArray::fromStdString(bank.authorityPem())});
    auto byName = post();
    byName.url.setHost(u"localhost"_s);
    for (const auto& request : {post(), byName, post(other.url())})
        EXPECT_NO_THROW(await(trustingBoth.send(request)));
}

TEST_F(Https, TimeOutTellsAHeldRequestFromAHandshakeThatNeverEnded)
{
    Clock::instance().freeze();
    bank.inject(Endpoint::payOnline, Fault::hang());
    auto held = client.send(post());
    waitUntilHeld();
    // Stops one millisecond short of the limit of 20 seconds and lets pending events run, so that
    // a time-out firing too early would show.
    Clock::instance().advance(19999ms);
    drainEvents();
    EXPECT_FALSE(held.isReady());
    Clock::instance().advance(1ms);
    EXPECT_THAT(failureOf(std::move(held)), AllOf(Field(&TransportError::code, Code::timedOut),
                                                  Field(&TransportError::mayHaveReachedServer, true)));

    // Accepts TCP connections but never speaks TLS. The handshake cannot finish, so no byte of the
    // request can have gone out, and the error must say so.
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    auto stuck = client.send(post("https://127.0.0.1:" + std::to_string(mute.serverPort())));
    ASSERT_TRUE(waitUntil([&] { return mute.hasPendingConnections(); }));
    Clock::instance().advance(20s);
    EXPECT_THAT(failureOf(std::move(stuck)), AllOf(Field(&TransportError::code, Code::timedOut),
                                                   Field(&TransportError::mayHaveReachedServer, false)));
}

TEST_F(Https, UnfinishedAnswersAreFailures)
{
    bank.inject(Endpoint::payOnline, Fault::cutShort());
    EXPECT_EQ(failureOf(client.send(post())).code, Code::networkConnectionLost);

    bank.inject(Endpoint::payOnline, Fault::endless());
    const auto error = failureOf(client.send(post()));
    EXPECT_EQ(error.code, Code::answerTooLarge);
    EXPECT_TRUE(error.mayHaveReachedServer);
}

TEST_F(Https, HeadTooLargeToReadFailsAtOnceAndALargeOneIsRead)
{
    const auto withCookies = [](int count) {
        auto fault = Fault::answer(200, "the body");
        for (int index = 0; index < count; ++index)
            fault.replacement->headers.emplace("Set-Cookie", "c" + std::to_string(index) + "=1");
        return fault;
    };
    // Only the time-out could end the request once the head was lost, and the clock stands still.
    Clock::instance().freeze();

    bank.inject(Endpoint::payOnline, withCookies(90));
    const auto response = await(client.send(post()));
    // The cookies are numbered from 0, so c89 is the last of 90 and finding it shows that the
    // whole head was read.
    EXPECT_EQ(response.cookie("c89").value().value(), "1");
    EXPECT_EQ(response.body, "the body");

    bank.inject(Endpoint::payOnline, withCookies(150));
    auto sending = client.send(post());
    ASSERT_TRUE(waitUntil([&] { return sending.isReady(); }, 5s));
    const auto error = failureOf(std::move(sending));
    EXPECT_EQ(error.code, Code::badServerResponse);
    EXPECT_TRUE(error.mayHaveReachedServer);
}

TEST_F(Https, UnsafeOrUndeliverableRequestsNeverLeave)
{
    auto plain = post();
    plain.url.setScheme(u"http"_s);
    auto injected = post();
    // The line break inside the value would start a second header line of its own if it were
    // written out as it stands.
    injected.headers[u"orderID"_s] = u"1\r\nAuthorization: other"_s;

    const std::pair<HttpRequest, Code> cases[] = {
        {plain, Code::unsupportedUrl},
        {HttpRequest(), Code::unsupportedUrl},
        {injected, Code::invalidRequest},
        {post("https://127.0.0.1:1"), Code::cannotConnectToHost},
        {{.url = QUrl(u"https://127.0.0.1:1"_s)}, Code::cannotConnectToHost},
    };
    for (const auto& [request, code] : cases) {
        const auto error = failureOf(client.send(request));
        EXPECT_EQ(error.code, code);
        EXPECT_FALSE(error.mayHaveReachedServer);
    }
    EXPECT_EQ(bank.connections(), 0);
}

TEST_F(Https, AsksForALanguageOnlyWhenTheRequestNamesOne)
{
    auto kazakh = post();
    kazakh.headers[u"accept-language"_s] = u"kk"_s;
    await(client.send(post()));
    await(client.send(kazakh));

    const auto received = bank.requests();
    // Qt fills in a language of its own when a request has none, so the client has to send a
    // neutral "*" instead.
    EXPECT_EQ(received.at(0).header("Accept-Language"), "*");
    EXPECT_EQ(received.at(1).header("Accept-Language"), "kk");
}

TEST_F(Https, FollowsNoRedirectAndKeepsNoCookie)
{
    auto redirect = Fault::redirect(bank.url(Host::pictures) + "/bank.svg");
    // One cookie has a far expiry date and the other lasts for the session, so both kinds are
    // covered. The response must expose them, yet the next request must carry neither.
    redirect.replacement->headers.emplace("Set-Cookie", "a=1; Expires=Wed, 01 Jan 2098 00:00:00 GMT");
    redirect.replacement->headers.emplace("Set-Cookie", "b=2");
    bank.inject(Endpoint::payOnline, redirect);

    const auto response = await(client.send(post()));
    await(client.send(post()));

    EXPECT_EQ(response.statusCode / 100, 3);
    EXPECT_EQ(response.cookie("a").value().value(), "1");
    EXPECT_EQ(response.cookie("b").value().value(), "2");
    EXPECT_THAT(bank.requests(Host::pictures), IsEmpty());
    EXPECT_EQ(bank.requests().back().header("Cookie"), "");
}

TEST_F(Https, EndedScopeAbortsWhatIsUnderWayAndSendsNothingMore)
{
    bank.inject(Endpoint::payOnline, Fault::hang());
    const auto scope = Scope::begin();
    auto held = client.send(post());
    waitUntilHeld();
    // No events run between this call and the end of the scope, so the request is caught before it
    // reaches the bank.
    auto begun = client.send(post());
    scope->end();

    EXPECT_THROW(await(std::move(held)), Cancelled);
    EXPECT_THROW(await(std::move(begun)), Cancelled);
    EXPECT_THROW(await(client.send(post())), Cancelled);

    // By the time that a later request is answered, a stray one would have arrived.
    await(client.send(post(), Scope::unbounded()));
    // The two are the held request and the unbounded one just answered.
    EXPECT_THAT(bank.requests(), SizeIs(2));
}

// Looks for Qt's OpenSSL plugin among the files mapped into this process, before and after a first
// request. A loaded plugin stays mapped, so the test can tell nothing if another one has sent
// before it in the same process.
TEST(HttpClient, LoadsNoTlsStackBeforeItsFirstRequest)
{
    const auto isLoaded = [] {
        QFile maps(u"/proc/self/maps"_s);
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("opensslbackend");
    };
    if (isLoaded())
        GTEST_SKIP() << "An earlier test of this process has loaded it";

    HttpClient client({"an anchor"});
    EXPECT_FALSE(isLoaded());
    // The connection fails, but attempting it is enough to load the plugin.
    EXPECT_THROW(await(client.send({.url = QUrl(u"https://127.0.0.1:1"_s)})), TransportError);
    EXPECT_TRUE(isLoaded());
}

} // namespace

} // namespace kivo::test
