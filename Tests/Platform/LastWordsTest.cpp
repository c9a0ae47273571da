#include "Platform/Http/LastWords.h"

#include "Platform/Http/HttpClient.h"
#include "Platform/Support/ApplicationEnd.h"
#include "Sandbox/Bank/Bank.h"
#include "Tests/Support/Awaiting.h"
#include "Tests/Support/Warnings.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using namespace testing;

namespace kivo::test {

namespace {

using sandbox::Endpoint;
using sandbox::Fault;

/// An application whose event loop has returned, as far as the SDK can tell: no turn comes for its requests.
class LastWords : public Test {
protected:
    LastWords() { setApplicationPhase(ApplicationPhase::quits); }
    ~LastWords() override
    {
        bank.release();
        setApplicationPhase(ApplicationPhase::runs);
    }
    Q_DISABLE_COPY_MOVE(LastWords)

    HttpRequest report() const
    {
        return {.url = QUrl(QString::fromStdString(bank.url() + "/sdk-gateway/v1/statusReport")),
                .method = HTTPMethod::post,
                .body = R"({"status": 1})",
                .isAwaited = false};
    }

    /// Sends the report as the end would, with no turn of the event loop in between, and says how long the
    /// end then waited.
    std::chrono::milliseconds sendAndDeliver(std::chrono::milliseconds bound = lastWordsBound)
    {
        auto sending = client.send(report(), Scope::unbounded());
        EXPECT_TRUE(sending.isReady()) << "The sender waits for a turn";
        EXPECT_THROW(sending.operator co_await().await_resume(), Cancelled);
        const auto start = std::chrono::steady_clock::now();
        deliverLastWords(bound);
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now()
                                                                     - start);
    }

    sandbox::Bank bank;
    HttpClient client{{QByteArray::fromStdString(bank.authorityPem())}, {}, ConnectionUse::shared};
    Warnings warnings;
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
    const auto waited = sendAndDeliver(300ms);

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

} // namespace

} // namespace kivo::test
