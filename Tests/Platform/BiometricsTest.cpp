/*
 * Runs the fingerprint check against a sandbox service that plays the reader, and compares the
 * failure that comes back with the state the service is left in. `none` means that the owner was
 * recognised. Tests that step in during a scan begin with `startScan`, which returns once the
 * service is scanning; the others queue their fingers beforehand.
 */
#include "Platform/Biometrics/Biometrics.h"

#include "Platform/Time/Clock.h"
#include "Sandbox/Biometrics/FingerprintService.h"
#include "Tests/Support/Awaiting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace testing;

namespace kivo::test {
namespace {

using enum BiometricFailure;
using Finger = sandbox::FingerprintService::Finger;

struct Biometrics : Test {
    static Task<BiometricFailure> evaluate()
    {
        return biometrics::evaluate(
            {.instruction = u"Touch"_s, .retryInstruction = u"Again"_s, .cancelTitle = u"Cancel"_s});
    }

    static QMessageBox* prompt() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

    Task<BiometricFailure> startScan()
    {
        auto evaluation = evaluate();
        EXPECT_TRUE(waitUntil([&] { return service.isScanning(); }));
        return evaluation;
    }

    sandbox::FingerprintService service;
};

// Uses no fixture, so no fingerprint service has been started for it.
TEST(BiometricsWithoutBus, CannotEvaluate)
{
    EXPECT_EQ(await(biometrics::status()).failure, biometryNotAvailable);
    EXPECT_EQ(await(biometrics::evaluate({})), biometryNotAvailable);
}

TEST_F(Biometrics, NeedsAServiceThatAnswersAReaderAndAFinger)
{
    EXPECT_TRUE(await(biometrics::status()).canEvaluate());

    service.isFrozen = true;
    // A frozen service does not reply, so the short limit ends the query and the service counts as
    // missing.
    EXPECT_EQ(await(biometrics::status(50ms)).failure, biometryNotAvailable);
    service.isFrozen = false;

    service.enrolledFingers.clear();
    EXPECT_EQ(await(biometrics::status()).failure, biometryNotEnrolled);
    EXPECT_EQ(await(evaluate()), biometryNotEnrolled);

    service.hasReader = false;
    EXPECT_EQ(await(biometrics::status()).type, BiometryType::none);
    service.leaveBus();
    EXPECT_EQ(await(evaluate()), biometryNotAvailable);
}

TEST_F(Biometrics, TheOwnerHasThreeAttempts)
{
    // A smudged touch uses up no attempt: two strangers make two, and the owner is the third. In
    // the second list three strangers use them all, and the owner's finger comes too late.
    service.fingers = {Finger::stranger, Finger::smudged, Finger::stranger, Finger::owner};
    EXPECT_EQ(await(evaluate()), none);
    EXPECT_FALSE(service.isClaimed());

    service.fingers = {Finger::stranger, Finger::stranger, Finger::stranger, Finger::owner};
    EXPECT_EQ(await(evaluate()), authenticationFailed);
    EXPECT_FALSE(service.isClaimed());
    EXPECT_FALSE(prompt());
}

TEST_F(Biometrics, AMatchFromAnotherProgramDoesNotCount)
{
    auto evaluation = startScan();
    service.forgeMatch();
    service.touch(Finger::smudged);
    // The smudge gives the test something to see after the forged match. Either the prompt has
    // gone, because the forgery was accepted, or it asks again, because the scan goes on; the next
    // line tells the two apart.
    ASSERT_TRUE(waitUntil([&] { return !prompt() || prompt()->text() == u"Again"; }));
    ASSERT_TRUE(prompt());

    prompt()->buttons().first()->click();
    EXPECT_EQ(await(std::move(evaluation)), userCancel);
    EXPECT_FALSE(service.isClaimed());
}

TEST_F(Biometrics, NoWaitForAFingerLastsForEver)
{
    auto unattended = startScan();
    // The first scan still holds the reader, so a second one is refused at once and leaves the
    // first running.
    EXPECT_EQ(await(evaluate()), biometryNotAvailable);
    Clock::instance().advance(biometrics::fingerLimit);
    EXPECT_EQ(await(std::move(unattended)), other);

    auto orphaned = startScan();
    service.leaveBus();
    EXPECT_EQ(await(std::move(orphaned)), biometryNotAvailable);
}

TEST_F(Biometrics, TheEndOfTheScopeStopsTheScanAndFreesTheReader)
{
    const auto scope = Scope::begin();
    auto evaluation = startScan();
    scope->leave();

    EXPECT_THROW(await(std::move(evaluation)), Cancelled);
    EXPECT_FALSE(prompt());
    // The evaluation is cancelled before the reader is free, as the calls to the service finish
    // later. The scan has to be stopped before the claim is released, hence the check of the last
    // two calls.
    ASSERT_TRUE(waitUntil([&] { return !service.isClaimed(); }));
    EXPECT_EQ(service.calls().sliced(service.calls().size() - 2),
              QStringList({u"VerifyStop"_s, u"Release"_s}));
}

} // namespace
} // namespace kivo::test
