/*
 * Opens and closes payments through the SDK manager and checks which state the host's callback
 * gets. The fixture registers the assemblies in a locator and resolves the manager from it;
 * outcomeAfter then wraps the steps of a case between open and close. Several payments run on one
 * manager within a test, so what one leaves behind must not leak into the next.
 */
#include "KivoSdk/Core/DefaultSDKManager.h"
#include "Platform/Async/Wait.h"
#include "Tests/Support/Awaiting.h"

#include <gmock/gmock.h>

namespace kivo::test {
namespace {

using enum KivoState;

class OpenPayment : public testing::Test {
protected:
    OpenPayment()
    {
        KeychainStorageAssembly().registerIn(locator);
        AuthManagerAssembly().registerIn(locator);
        LocalSessionIdentifierServiceAssembly().registerIn(locator);
        SDKManagerAssembly().registerIn(locator);
        // Comes after the registrations, because resolving a type that is not registered throws
        // NotRegistered.
        manager = locator.resolve<SDKManager>();
    }

    KivoState outcomeAfter(const std::function<void()>& steps)
    {
        std::vector<KivoState> answers;
        manager->open({}, [&](const PaymentOutcome& outcome) { answers.push_back(outcome.state); });
        steps();
        manager->closeSdk();
        // The second close must not answer the host again, hence the count of exactly one below.
        manager->closeSdk();
        drainEvents();
        EXPECT_EQ(answers.size(), 1U);
        // EXPECT_EQ does not stop a function, so with no answer at() throws here where an index
        // would read past the end.
        return answers.at(0);
    }

    // Fails a paying request with the given delivery and then reports an error, as a screen would.
    // The manager has to remember the delivery, because setError alone does not say whether the
    // bank may still act.
    void failToPay(Delivery delivery)
    {
        SDKError failure(ErrorCode::system);
        failure.delivery = delivery;
        // The co_return makes the lambda a coroutine, so the exception travels through the awaited
        // task.
        EXPECT_THROW(await(manager->sendPayingRequest([&]() -> Task<> { co_return throw failure; })),
                     SDKError);
        manager->setError({"failed"});
    }

    DefaultLocatorService locator;
    std::shared_ptr<SDKManager> manager;
};

TEST_F(OpenPayment, OnlyAnUnansweredPayingRequestMeansWaitingAndOnlySuccessReplacesThat)
{
    EXPECT_EQ(outcomeAfter([&] { failToPay(Delivery::notSent); }), error);
    EXPECT_EQ(outcomeAfter([&] { failToPay(Delivery::refused); }), error);
    // The refusal of a second request does not settle the first, so the outcome stays waiting.
    EXPECT_EQ(outcomeAfter([&] {
                  failToPay(Delivery::unanswered);
                  failToPay(Delivery::refused);
              }),
              waiting);
    // Once success is set, a later unanswered request no longer turns the outcome into waiting.
    EXPECT_EQ(outcomeAfter([&] {
                  failToPay(Delivery::unanswered);
                  manager->setResult(success);
                  failToPay(Delivery::unanswered);
              }),
              success);
    EXPECT_EQ(outcomeAfter([] {}), cancelled);
}

TEST_F(OpenPayment, ClosingUnderAPayingRequestMeansWaitingAndItsLateAnswerTouchesNothing)
{
    // The answer and the coroutine lambda are declared outside the steps, because the task starts
    // in the first payment and ends in the second. A coroutine lambda reads its captures from the
    // lambda object, which must therefore outlive the task.
    Answer<> bankAnswer;
    const auto pay = [&]() -> Task<> {
        co_await manager->sendPayingRequest([&]() -> Task<> {
            Wait<> wait;
            bankAnswer = wait.answer();
            co_await wait;
        });
        manager->setResult(success);
    };

    EXPECT_EQ(outcomeAfter([&] {
                  startTask(pay);
                  drainEvents();
                  EXPECT_TRUE(manager->isPaying());
              }),
              waiting);
    // The first payment's request is answered while the second is open. Its setResult(success)
    // must not count for the second, which ends as cancelled.
    EXPECT_EQ(outcomeAfter([&] {
                  bankAnswer();
                  drainEvents();
                  EXPECT_FALSE(manager->isPaying());
              }),
              cancelled);
}

TEST_F(OpenPayment, TheLocatorKeepsOneObjectForEachRegistration)
{
    const auto first = locator.resolve<AuthManager>();
    EXPECT_EQ(locator.resolve<AuthManager>(), first);

    AuthManagerAssembly().registerIn(locator);
    // Registering again makes the locator build a new object. As first keeps the old one alive,
    // the new one cannot get the same address and the comparison is reliable.
    EXPECT_NE(locator.resolve<AuthManager>(), first);
    EXPECT_THROW(locator.resolve<PaymentSurface>(), NotRegistered);
}

} // namespace
} // namespace kivo::test
