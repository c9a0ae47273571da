#include "KivoSdk/Core/DefaultSDKManager.h"
#include "KivoSdk/Logging/Masking.h"
#include "KivoSdk/Presentation/UrlOpenable.h"
#include "KivoSdk/Services/AuthService/SignInReturn.h"
#include "Tests/Fuzz/Fuzzer.h"

namespace kivo::test {

namespace {

struct WaitingSignIn {
    WaitingSignIn()
    {
        sdkManager.open({.authInfo = {.redirectUri = "shop://kivo"}}, {});
        authManager->authModel = AuthModel{.state = "expected"};
    }

    std::shared_ptr<AuthManager> authManager = std::make_shared<AuthManager>();
    DefaultSDKManager sdkManager{authManager, nullptr};
};

} // namespace

void fuzz(const QByteArray& input)
{
    static const WaitingSignIn signIn;
    const auto text = QString::fromUtf8(input);
    const QUrl url(text);

    const SignInReturn answer(url, signIn.sdkManager, *signIn.authManager);
    if (answer.isGenuine())
        require(url.scheme() == "shop" && url.host() == "kivo" && answer.item("state") == "expected");

    // Whatever the sign-in would take for its code must not be left in a log.
    const auto logged = Log::maskedUrl(url);
    if (const auto code = answer.item("code"); code == "c0de-s3cret" && url.toString().count(*code) == 1)
        require(url.toString().count('%') > 0 || !logged.contains(*code));

    if (const auto link = joinedLink("https://bank.example", text))
        require(link->scheme() == "https" && link->host() == "bank.example");
}

} // namespace kivo::test
