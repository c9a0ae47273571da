#include "KivoSdk/Services/BiometricAuthProvider/BiometricAuthProvider.h"

#include "Sandbox/Biometrics/FingerprintService.h"
#include "Tests/Support/Awaiting.h"

#include <gmock/gmock.h>

namespace kivo::test {
namespace {

using enum sandbox::FingerprintService::Finger;

TEST(BiometricAuthProvider, AsksAgainAfterAFailureButNotAfterAMatch)
{
    const auto provider = std::make_shared<BiometricAuthProvider>();
    EXPECT_FALSE(await(provider->canEvalute()));
    EXPECT_FALSE(await(provider->evaluate()));

    sandbox::FingerprintService reader;
    reader.fingers = {stranger, stranger, stranger, owner, stranger};
    EXPECT_TRUE(await(provider->canEvalute()));
    EXPECT_FALSE(await(provider->evaluate()));
    EXPECT_TRUE(await(provider->evaluate()));
    EXPECT_TRUE(await(provider->evaluate()));
    EXPECT_THAT(reader.fingers, testing::ElementsAre(stranger));
}

} // namespace
} // namespace kivo::test
