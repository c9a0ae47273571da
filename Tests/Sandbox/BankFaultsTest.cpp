/*
 * Checks that the sandbox bank can fail in controlled ways and that its records stay truthful
 * while it does. A fault is injected for an endpoint or a host, a request is sent, and the ledger
 * then tells whether the money moved, whatever the client saw. Requests the bank holds back are
 * sent from a second thread, since the sender blocks until the bank releases them or stops. The
 * last tests cover the connection itself: its cost in round trips and servers with a flawed TLS
 * setup.
 */
#include "Tests/Sandbox/BankFixture.h"
#include "Tests/Support/Awaiting.h"

#include <future>

namespace kivo::sandbox {
namespace {

using namespace testing;

using BankFaults = BankFixture;

const Message lookUp{"GET", "/"};

TEST_F(BankFaults, StrikeBeforeOrAfterTheCharge)
{
    // An empty status means that no complete answer came. That says nothing about the charge:
    // "drop before" and "drop after" look the same to the client, but only the second has paid.
    struct Case {
        const char* name;
        Fault fault;
        std::optional<int> status;
        bool isPaid;
    };
    for (const auto& [name, fault, status, isPaid] : std::vector<Case>{
             {"drop before", Fault::drop(), std::nullopt, false},
             {"drop after", Fault::drop(Fault::afterWork), std::nullopt, true},
             {"502 before", Fault::badGateway(), 502, false},
             {"502 after", Fault::badGateway(Fault::afterWork), 502, true},
             {"cut short", Fault::cutShort(), std::nullopt, true},
             {"endless", Fault::endless(), std::nullopt, true},
             {"delay", Fault::delay(std::chrono::milliseconds(5)), 200, true},
         }) {
        // Registers a new order for each case, so isPaid below cannot be answered by an earlier
        // payment.
        signIn();
        bank.inject(Endpoint::payOnline, fault);
        // Uses send and not pay, because pay throws when no answer comes.
        const auto answer = send(payRequest());
        EXPECT_EQ(answer ? std::optional(answer->status) : std::nullopt, status) << name;
        EXPECT_EQ(bank.isPaid(order), isPaid) << name;
    }
}

TEST_F(BankFaults, SkipAndThenStrikeSoManyTimes)
{
    // The first request passes, the next two are struck and the fourth passes again, hence 200,
    // 502, 502, 200.
    bank.inject(Host::addressLookup, Fault::badGateway().skipping(1).times(2));
    for (const int status : {200, 502, 502, 200})
        EXPECT_EQ(send(lookUp, Host::addressLookup).value().status, status);
}

TEST_F(BankFaults, HeldRequestIsInTheLedgerAndGoesOnWhenReleased)
{
    signIn();
    bank.inject(Endpoint::payOnline, Fault::hang());
    auto answer = std::async(std::launch::async, [&] { return pay(); });
    // The ledger may be read only once the request has arrived; without the wait the steps below
    // could lack payOnline.
    ASSERT_TRUE(test::waitUntil([&] { return bank.heldRequests() == 1; }));
    EXPECT_THAT(bank.gatewaySteps(),
                ElementsAre(Endpoint::sessionId, Endpoint::sdkAuth, Endpoint::payOnline));
    EXPECT_FALSE(bank.isPaid(order));

    bank.release();
    EXPECT_EQ(answer.get()["errorCode"], "0");
}

TEST(BankStop, WaitsNeitherForIdleClientsNorForHeldRequests)
{
    // Held by pointer so that the test can destroy the bank while both clients still exist.
    auto bank = std::make_unique<Bank>();
    HttpsClient idle(bank->url(Host::addressLookup), bank->authorityPem());
    HttpsClient held(bank->url(Host::addressLookup), bank->authorityPem());
    ASSERT_TRUE(idle.send(lookUp));
    // Injected after the idle client has had its answer, otherwise that request would be the one
    // held.
    bank->inject(Endpoint::addressLookup, Fault::hang());
    auto answer = std::async(std::launch::async, [&] { return held.send(lookUp); });
    ASSERT_TRUE(test::waitUntil([&] { return bank->heldRequests() == 1; }));

    // Neither would ever end by itself.
    bank.reset();
    EXPECT_FALSE(answer.get());
}

TEST_F(BankFaults, NewConnectionsCostTwoRoundTripsAndAKeptOneNothing)
{
    using namespace std::chrono_literals;
    const auto timeOf = [](HttpsClient& client) {
        const auto start = std::chrono::steady_clock::now();
        // A failed request could return quickly and pass for a fast one, so success is checked as
        // well.
        EXPECT_TRUE(client.send(lookUp).has_value());
        return std::chrono::steady_clock::now() - start;
    };
    HttpsClient connectedBefore(bank.url(Host::addressLookup), bank.authorityPem());
    // Opens the connection while round trips still cost nothing; the client keeps it for the last
    // check.
    timeOf(connectedBefore);

    bank.setRoundTrip(50ms);
    HttpsClient connectedAfter(bank.url(Host::addressLookup), bank.authorityPem());
    HttpsClient ofALaterServer(bank.startFlawedServer(TlsFlaw::none), bank.authorityPem());
    // The first request of a client has to connect: two round trips of 50 ms make at least 100 ms.
    EXPECT_GE(timeOf(connectedAfter), 100ms);
    EXPECT_GE(timeOf(ofALaterServer), 100ms);
    // A busy machine may slow a request, but not by a tenth of a second.
    EXPECT_LT(timeOf(connectedAfter), 100ms);
    EXPECT_LT(timeOf(connectedBefore), 100ms);
}

TEST_F(BankFaults, FlawedServersAreRefusedBeforeAnyRequestByte)
{
    const auto reaches = [&](TlsFlaw flaw) {
        return HttpsClient(bank.startFlawedServer(flaw), bank.authorityPem()).send(lookUp).has_value();
    };

    using enum TlsFlaw;
    for (const auto flaw : {expired, selfSigned, wrongHost, untrusted, tls11Only})
        EXPECT_FALSE(reaches(flaw)) << static_cast<int>(flaw);
    // One connection for each of the five flaws shows that the client did reach the server and
    // broke off there.
    EXPECT_EQ(bank.connections(Host::flawed), 5);
    EXPECT_EQ(bank.bytesReceived(Host::flawed), 0u);

    EXPECT_TRUE(reaches(none));
    // The counter moves once a request is accepted, so the zero above is a real result.
    EXPECT_GT(bank.bytesReceived(Host::flawed), 0u);
}

} // namespace
} // namespace kivo::sandbox
