#include "Platform/Http/LastWords.h"

#include "Platform/Http/HttpClient.h"
#include "Platform/Support/ApplicationEnd.h"
#include "Sandbox/Bank/Bank.h"
#include "Tests/Support/Awaiting.h"
#include "Tests/Support/Warnings.h"

#include <QTcpServer>

#include <gmock/gmock.h>

#include <atomic>

using namespace std::chrono_literals;
using namespace std::string_literals;
using namespace testing;

namespace kivo::test {

namespace {

using sandbox::Endpoint;
using sandbox::Fault;

/// An application whose event loop has returned, as far as the SDK can tell: no turn comes for its requests.
class LastWords : public Test {
protected:
    LastWords()
    {
        setApplicationPhase(ApplicationPhase::quits);
        warnings.lookAtEach([this] { ++loggedCount; });
    }
    ~LastWords() override
    {
        bank.release();
        setApplicationPhase(ApplicationPhase::runs);
    }
    Q_DISABLE_COPY_MOVE(LastWords)

    HttpRequest report() const { return report(bank.url()); }

    static HttpRequest report(const std::string& host)
    {
        return {.url = QUrl(QString::fromStdString(host + "/sdk-gateway/v1/statusReport")),
                .method = HTTPMethod::post,
                .body = R"({"status": 1})",
                .isAwaited = false};
    }

    /// Has the client send a report as the end would: no turn of the event loop comes for it.
    static void leave(HttpClient& sender, HttpRequest request)
    {
        auto sending = sender.send(std::move(request), Scope::unbounded());
        EXPECT_TRUE(sending.isReady()) << "The sender waits for a turn";
        EXPECT_THROW(sending.operator co_await().await_resume(), Cancelled);
    }

    void leave() { leave(client, report()); }

    /// Says how long the end waited.
    static std::chrono::milliseconds deliver(std::chrono::milliseconds bound = lastWordsBound)
    {
        const auto start = std::chrono::steady_clock::now();
        deliverLastWords(bound);
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now()
                                                                     - start);
    }

    /// With no turn of the event loop in between.
    std::chrono::milliseconds sendAndDeliver(std::chrono::milliseconds bound = lastWordsBound)
    {
        leave();
        return deliver(bound);
    }

    sandbox::Bank bank;
    HttpClient client{{QByteArray::fromStdString(bank.authorityPem())}, {}, ConnectionUse::shared};
    Warnings warnings;
    std::atomic<int> loggedCount = 0;
};

TEST_F(LastWords, AreDeliveredOnceBeforeTheEndGoesOnAndOnlyTroubleIsLogged)
{
    const struct {
        const char* what;
        Fault fault;
        Matcher<std::vector<std::string>> logged;
    } cases[] = {
        {"answered", Fault::answer(200, "{}"), IsEmpty()},
        {"refused", Fault::answer(500, "{}"),
         ElementsAre("The request to /sdk-gateway/v1/statusReport that the application sent as it ended was "
                     "refused with status 500.")},
        {"dropped", Fault::drop(),
         ElementsAre("The request to /sdk-gateway/v1/statusReport that the application sent as it ended got "
                     "no answer: ContentReSendError.")},
    };
    for (const auto& [what, fault, logged] : cases) {
        SCOPED_TRACE(what);
        bank.clearRequests();
        bank.inject(Endpoint::statusReport, fault);
        const auto connections = bank.connections();

        sendAndDeliver();

        // Nothing else has had a turn: the bank has it by now, once, and over a connection of its own.
        EXPECT_THAT(bank.requests(Endpoint::statusReport), SizeIs(1));
        EXPECT_EQ(bank.requests(Endpoint::statusReport).at(0).body, R"({"status": 1})");
        EXPECT_EQ(bank.connections(), connections + 1);
        EXPECT_THAT(warnings.take(), logged);
    }
}

TEST_F(LastWords, AHeldOneIsAbortedAtTheBoundAndLogged)
{
    bank.inject(Endpoint::statusReport, Fault::hang());
    leave();
    // A busy machine may take longer than the bound to make the first secure connection.
    ASSERT_TRUE(waitUntil([&] { return bank.heldRequests() == 1; }));
    const auto waited = deliver(300ms);

    EXPECT_EQ(bank.heldRequests(), 1);
    EXPECT_GE(waited, 300ms);
    EXPECT_LT(waited, 1s);
    EXPECT_THAT(
        warnings.take(),
        ElementsAre("The request to /sdk-gateway/v1/statusReport that the application sent as it ended "
                    "was held by the server beyond the 300 ms that the application's end waits, and "
                    "was aborted. The server may have acted on it."));

    // The next end finds nothing left over, and its own words are carried anew.
    bank.release();
    bank.inject(Endpoint::statusReport, Fault::answer(200, "{}"));
    EXPECT_LT(sendAndDeliver(), 1s);
    EXPECT_THAT(bank.requests(Endpoint::statusReport), SizeIs(2));
    EXPECT_THAT(warnings.take(), IsEmpty());
}

TEST_F(LastWords, WhatWasHandedToQtEarlierLeavesOnceWhetherOrNotItHadLeft)
{
    setApplicationPhase(ApplicationPhase::runs);
    bank.inject(Endpoint::statusReport, Fault::hang());
    bank.inject(Endpoint::statusReport, Fault::answer(200, "{}"));
    auto held = client.send(report(), Scope::unbounded());
    ASSERT_TRUE(waitUntil([&] { return bank.heldRequests() == 1; }));
    // Qt takes its body only in a turn, and the end comes first.
    auto unsent = client.send(report(), Scope::unbounded());

    const auto start = std::chrono::steady_clock::now();
    deliverLastWords();

    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << "The held one was taken over";
    EXPECT_THAT(bank.requests(Endpoint::statusReport), SizeIs(2));
    EXPECT_EQ(bank.heldRequests(), 1);
    EXPECT_THAT(warnings.take(), IsEmpty());
    EXPECT_THROW(await(std::move(unsent)), Cancelled);
    bank.release();
    EXPECT_NO_THROW(await(std::move(held)));
    EXPECT_THAT(bank.requests(Endpoint::statusReport), SizeIs(2));
}

TEST_F(LastWords, BeyondSixHeldOnesTheyStillLeaveAndEachAbortedOneIsLoggedAsSentOrNot)
{
    // Qt opens six connections to a host for a manager, and a request that finds them all busy waits.
    constexpr int held = 6;
    constexpr int refused = 2;
    bank.inject(Endpoint::statusReport, Fault::hang().times(held));
    bank.inject(Endpoint::statusReport, Fault::answer(500, "{}").always());
    // It takes the connection and never says a word of TLS.
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    for (int sent = 0; sent < held + refused; ++sent)
        leave();
    leave(client, report("https://127.0.0.1:" + std::to_string(mute.serverPort())));
    ASSERT_TRUE(waitUntil([&] { return bank.heldRequests() == held && loggedCount == refused; }));
    ASSERT_TRUE(waitUntil([&] { return mute.hasPendingConnections(); }));

    deliverLastWords(300ms);

    EXPECT_THAT(bank.requests(Endpoint::statusReport), SizeIs(held + refused));
    const auto subject =
        "The request to /sdk-gateway/v1/statusReport that the application sent as it ended "s;
    std::vector<Matcher<std::string>> logged(refused, subject + "was refused with status 500.");
    logged.insert(logged.end(), held,
                  subject
                      + "was held by the server beyond the 300 ms that the application's end waits, and was "
                        "aborted. The server may have acted on it.");
    logged.emplace_back(subject
                        + "was not sent within the 300 ms that the application's end waits, since no "
                          "connection to the server was ready for it. The server never had it.");
    EXPECT_THAT(warnings.take(), UnorderedElementsAreArray(logged));
}

TEST_F(LastWords, OneOfAClientThatTrustsLessNeverTakesAConnectionOpenedForAnother)
{
    // The first keeps the thread that carries them going, and each of the others leaves its connection idle.
    bank.inject(Endpoint::statusReport, Fault::hang());
    bank.inject(Endpoint::statusReport, Fault::answer(500, "{}").times(2));
    leave();
    ASSERT_TRUE(waitUntil([&] { return bank.heldRequests() == 1; }));
    for (const int refused : {1, 2}) {
        leave();
        ASSERT_TRUE(waitUntil([&] { return loggedCount == refused; }));
    }
    EXPECT_EQ(bank.connections(), 2) << "Those of one trust share its connections";
    EXPECT_THAT(warnings.take(), AllOf(SizeIs(2), Each(HasSubstr("refused with status 500"))));

    // It trusts only the system's authorities, and none of them vouches for the bank.
    HttpClient untrusting;
    leave(untrusting, report());
    deliverLastWords(300ms);

    EXPECT_THAT(bank.requests(Endpoint::statusReport), SizeIs(3));
    EXPECT_THAT(warnings.take(),
                UnorderedElementsAre(HasSubstr("got no answer"), HasSubstr("held by the server")));
}

} // namespace

} // namespace kivo::test
