#include "KivoSdk/Services/SeamlessAuthService/SeamlessAuthService.h"
#include "KivoSdk/Services/WebAuthService/AuthorizeUrl.h"
#include "KivoSdk/Services/WebAuthService/WebAuthService.h"
#include "Tests/Network/NetworkFixture.h"
#include "Tests/Support/HostApp.h"

using namespace Qt::StringLiterals;

namespace kivo::test {
namespace {

enum Answer { no, yes, formatError, decodeError };

template<typename Check>
Answer outcome(Check check)
{
    try {
        return check() ? yes : no;
    } catch (const SDKError& error) {
        return error.is(ErrorCode::failDecode) ? decodeError : formatError;
    }
}

/// The query as a server of forms reads it, where a "+" is a blank.
std::map<QString, QString> readByAServer(const QUrl& url)
{
    std::map<QString, QString> items;
    for (const auto& item : url.query(QUrl::FullyEncoded).split(u'&')) {
        auto encoded = item.section(u'=', 1).toLatin1();
        encoded.replace('+', ' ');
        items[item.section(u'=', 0, 0)] = QUrl::fromPercentEncoding(encoded);
    }
    return items;
}

/// The two addresses of the ID service's sign-in page, and the returns from it.
class SignInAddresses : public NetworkFixture {
protected:
    SignInAddresses()
    {
        WebAuthServiceAssembly().registerIn(locator);
        SeamlessAuthServiceAssembly().registerIn(locator);
        webAuth = locator.resolve<WebAuthService>();
        seamless = locator.resolve<SeamlessAuthService>();
        authManager->authModel = AuthModel{.state = u"s1"_s, .clientId = u"client"_s};
        authManager->phone = u"79001234567"_s;
    }

    QString returnTo(const QString& query) const { return HostApp::returnUrl.toString() + u"?"_s + query; }

    std::shared_ptr<AuthManager> authManager = locator.resolve<AuthManager>();
    std::shared_ptr<WebAuthService> webAuth;
    std::shared_ptr<SeamlessAuthService> seamless;
};

TEST_F(SignInAddresses, WhatTheSessionLacksIsABareName)
{
    const auto url = webAuth->makeWebAuthorizeURL();
    EXPECT_EQ(url.path(), u"/DMHFront/oidc/authorize.do"_s);
    EXPECT_EQ(
        url.query(QUrl::FullyEncoded),
        u"client_id=client&scope&code_challenge_method&nonce&state=s1&client_type=PRIVATE"
        "&code_challenge&redirect_uri=testshop%3A%2F%2Fkivo&response_type=code&login_hint=79001234567"_s);

    locator.resolve<SDKManager>()->closeSdk();
    EXPECT_THAT(webAuth->makeWebAuthorizeURL().query(QUrl::FullyEncoded).toStdString(),
                testing::HasSubstr("&redirect_uri&"));

    authManager->phone.reset();
    EXPECT_EQ(outcome([&] { return webAuth->makeWebAuthorizeURL().isValid(); }), formatError);
}

TEST_F(SignInAddresses, EveryValueReachesTheServerAsItWas)
{
    const QString values[] = {u"a+b c"_s, u"https://shop.invalid/back&a=b+c/50%25#d"_s,
                              u"x=y;z?!$'()*,@[]:"_s, u"Оплата~-._"_s};
    const auto hostManager = locator.resolve<HostManager>();
    for (const auto& value : values) {
        SCOPED_TRACE(value.toStdString());
        authManager->authModel->state = value;
        authManager->phone = value;
        const auto items = readByAServer(webAuth->makeWebAuthorizeURL());
        EXPECT_EQ(items.at(u"state"_s), value);
        EXPECT_EQ(items.at(u"login_hint"_s), value);
        // The seamless sign-in builds its address, with the bank's token, in the same way.
        EXPECT_EQ(readByAServer(authorizeUrl(*hostManager, {{u"token", value}})).at(u"token"_s), value);
    }
}

TEST_F(SignInAddresses, OnlyThisSessionsReturnSignsIn)
{
    const auto cases = std::to_array<std::tuple<QString, Answer, Answer>>({
        {u""_s, no, no},
        {u"https://id.invalid/DMHFront/page?state=s1&code=1"_s, no, no},
        {u"otherapp:?code=1&state=s1"_s, formatError, no},
        {HostApp::returnUrl.toString(), no, formatError},
        // Seamlessly the code alone counts.
        {returnTo(u"error=denied&code=1&state=s1"_s), formatError, yes},
        {returnTo(u"code=1"_s), decodeError, formatError},
        {returnTo(u"code&state=s1"_s), decodeError, formatError},
        {returnTo(u"code=1&state=forged"_s), decodeError, formatError},
        {u"testshop://other?code=1&state=s1"_s, decodeError, formatError},
        {u"testshop://kivo/elsewhere?code=1&state=s1"_s, decodeError, formatError},
        {u"testshop://kivo/?code=1&state=s1"_s, yes, yes},
        {returnTo(u"code=1&code=2&state=s1"_s), yes, yes},
    });
    for (const auto& [url, byPhone, seamlessly] : cases) {
        SCOPED_TRACE(url.toStdString());
        authManager->authCode.reset();
        EXPECT_EQ(outcome([&] { return webAuth->parseWebAuthRedirect(QUrl(url)); }), byPhone);
        EXPECT_EQ(outcome([&] { return seamless->parseAuthorizationRedirect(QUrl(url)); }), seamlessly);
        EXPECT_EQ(authManager->authCode.has_value(), byPhone == yes || seamlessly == yes);
    }
    EXPECT_EQ(authManager->authCode, u"2"_s);
    EXPECT_EQ(authManager->state, u"s1"_s);
}

} // namespace
} // namespace kivo::test
