/*
 * Checks the ways to sign in to the sandbox bank: a code from the bank's app, refresh cookies, the
 * web id service and the phone page. Most tests take a correct request from the fixture and change
 * one thing, so that a refusal has one possible cause. Codes and sessions are used up or revoked
 * along the way, which makes the order of the calls part of each test. The last test drives the
 * bank through a RemoteBank that knows only a settings file.
 */
#include "Sandbox/Bank/RemoteBank.h"
#include "Sandbox/Bank/Server/Text.h"
#include "Tests/Sandbox/BankFixture.h"

#include <QTemporaryDir>

namespace kivo::sandbox {
namespace {

using namespace testing;

using BankSignIn = BankFixture;

TEST_F(BankSignIn, CodeOutlivesAReviewButNotASignIn)
{
    bank.configure([](BankSetup& setup) { setup.behaviour.atSignIn = Verdict::hint; });
    // Built once, so each repeat carries the same authCode. The repeats go through post, which
    // gives them new headers and thus a new RqUID.
    const auto message = signInRequest(openSession());
    const auto repeat = [&] { return post(message.path, Json::parse(message.body)); };

    EXPECT_EQ(repeat()["fraudMonCheckResult"]["actionCode"], "REVIEW");
    // The review left the code valid, and this success uses it up. The third call is therefore the
    // only violation.
    EXPECT_TRUE(repeat().contains("userInfo"));
    repeat();
    EXPECT_THAT(bank.violations(), ElementsAre(HasSubstr("used authCode")));
}

TEST_F(BankSignIn, TestCodeIsGoodOnlyAtTheTestGateway)
{
    // All but the code comes from a correct request, and both calls below use the same body and
    // headers, so the host alone decides.
    auto body = Json::parse(signInRequest(openSession()).body);
    body["authCode"] = agreed::testAuthCode;

    EXPECT_EQ(send(request("/norvpay-auth/v2/sdkAuth", body), Host::gateway).value().status, 400);
    EXPECT_EQ(send(request("/norvpay-auth/v2/sdkAuth", body), Host::testGateway).value().status, 200);
}

TEST_F(BankSignIn, RefreshCookiesWorkUntilTheyAreRevoked)
{
    std::string cookies;
    const auto signedIn = send(signInRequest(openSession())).value();
    for (const auto& [name, value] : signedIn.headers)
        cookies += name == "Set-Cookie" ? value.substr(0, value.find(';')) + "; " : "";
    const auto askWithCookies = [&](const std::string& path, const Json& body) {
        auto message = request(path, body);
        // Replaces the fixture's Cookie header as a whole, including its sticky values.
        message.headers["Cookie"] = cookies;
        return ask(message);
    };
    const Json opening = {{"redirectUri", returnUrl}};
    // Has neither authCode nor state, so only the cookies can prove who is signing in. The session
    // id is that of the first session, as askWithCookies does not store a new one.
    const Json refresh = {{"sessionId", sessionId}, {"resourceName", "org.example.shop"}};

    EXPECT_EQ(askWithCookies("v1/sessionId", opening)["refreshTokenIsActive"], true);
    EXPECT_TRUE(askWithCookies("/norvpay-auth/v2/sdkAuth", refresh).contains("userInfo"));
    // A null body is sent as an empty one.
    askWithCookies("v1/revokeTokenSdk", nullptr);
    EXPECT_EQ(askWithCookies("v1/sessionId", opening)["refreshTokenIsActive"], false);
    EXPECT_EQ(askWithCookies("/norvpay-auth/v2/sdkAuth", refresh)["errorCode"], "401");
    // Using a revoked cookie is answered with an error but is not counted as a client's mistake.
    EXPECT_THAT(bank.violations(), IsEmpty());
}

TEST_F(BankSignIn, IdServiceRedirectsOnlyForTheSessionsOwnValues)
{
    const auto session = openSession();
    // The app token is first exchanged for an access token, which the authorize request below has
    // to carry. The host is given twice: request needs it to leave out the sticky headers, and
    // send to choose the address.
    const auto exchanged = send(request("/token-exchange",
                                        {{"grant_type", "urn:ietf:params:oauth:grant-type:token-exchange"},
                                         {"subject_token", Json::parse(bank.issueAppToken())["appToken"]},
                                         {"subject_token_type", "NORVID_APP_TOKEN"},
                                         {"resource", returnUrl},
                                         {"resource_client_id", session["clientId"]},
                                         {"scope", Json::parse(R"([{"type": "openid"}])")}},
                                        Host::idService),
                                Host::idService);
    const Message authorize{"GET",
                            "/DMHFront/oidc/authorize.do",
                            {{"client_id", session["clientId"]},
                             {"scope", session["scope"]},
                             {"code_challenge_method", session["codeChallengeMethod"]},
                             {"nonce", session["nonce"]},
                             {"state", session["state"]},
                             {"code_challenge", session["codeChallenge"]},
                             {"redirect_uri", returnUrl},
                             {"response_type", "code"},
                             {"token", Json::parse(exchanged.value().body)["access_token"]}}};

    for (const auto& [name, value] : authorize.parameters) {
        // Works on a copy, so each round spoils one parameter and leaves the others correct. A
        // parameter added to authorize is covered without further changes.
        auto forged = authorize;
        forged.parameters[name] += 'x';
        EXPECT_EQ(send(forged, Host::idService).value().status, 400) << name;
    }
    // The forged requests have not used anything up: the correct one still succeeds, but only
    // once.
    EXPECT_THAT(send(authorize, Host::idService).value().headers,
                Contains(Pair("Location", StartsWith("shop://pay?status=success&code="))));
    EXPECT_EQ(send(authorize, Host::idService).value().status, 400);
}

TEST_F(BankSignIn, PhonePageGrantsACodeForThePhoneMethodOnly)
{
    const auto session = openSession();
    const auto phoneReturnUrl = bank.setup().configuration.phoneReturnUrl.value();
    // The page has to be requested first: it ties the phone number to the session's state, which
    // the form below sends back with the code.
    send({"GET",
          "/DMHFront/oidc/authorize.do",
          {{"client_id", session["clientIdPhone"]},
           {"scope", session["scope"]},
           {"code_challenge_method", session["codeChallengeMethod"]},
           {"nonce", session["nonce"]},
           {"state", session["state"]},
           {"client_type", "PRIVATE"},
           {"code_challenge", session["codeChallenge"]},
           {"redirect_uri", phoneReturnUrl},
           {"response_type", "code"},
           {"login_hint", "79001234567"}}},
         Host::idService);
    const auto submitted =
        send({.method = "POST",
              .path = "/DMHFront/oidc/confirm.do",
              .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
              .body = "state=" + session.value("state", "") + "&code=" + bank.currentCode()},
             Host::idService)
            .value();
    // Must stop the test on failure, because the header is dereferenced below without another
    // check.
    ASSERT_THAT(submitted.headers, Contains(Pair("Location", StartsWith(phoneReturnUrl))));

    // The app's approval only serves to get a complete body; its code is then replaced by the one
    // from the phone page.
    auto body = Json::parse(signInRequest(session).body);
    body["authCode"] = queryItem(submitted.headers.find("Location")->second, "code");
    // The body still says "vemo", so the phone code is refused. The refusal does not use it up,
    // and the same code passes once the method is "phone".
    EXPECT_FALSE(post("/norvpay-auth/v2/sdkAuth", body).contains("userInfo"));
    body["authMethod"] = "phone";
    EXPECT_TRUE(post("/norvpay-auth/v2/sdkAuth", body).contains("userInfo"));
}

TEST_F(BankSignIn, AnotherProcessActsAsTheBankAppThroughTheSettings)
{
    const QTemporaryDir folder;
    const auto file = folder.filePath("Settings.json").toStdString();
    // Has to be written before RemoteBank is created, since the file is all that the remote side
    // is given to find the bank.
    bank.writeSettings(file);
    RemoteBank remote(file);
    // Stored in the fixture's order, so that openSession below opens its session for the order
    // made remotely.
    order = remote.registerOrder(99'000);
    const auto link = "norvbank://auth/" + openSession().value("deeplink", "");
    const auto invoice =
        "norvbank://vemopay/invoicing/v2?bankInvoiceId=" + order.invoiceId + "&operationType=app2app";

    EXPECT_EQ(remote.orderOfLink(link).value().amount, 99'000);
    EXPECT_THAT(remote.approveSignIn(link), Optional(HasSubstr("&code=")));
    EXPECT_THAT(remote.declineSignIn(link), Optional(HasSubstr("&error=")));
    // One more character makes the deep link unknown, which gives an empty result instead of a
    // link with an error.
    EXPECT_EQ(remote.approveSignIn(link + '0'), std::nullopt);
    EXPECT_TRUE(remote.payInvoice(invoice));
    // An invoice can be paid once; the list of charges below confirms that the second call took
    // nothing.
    EXPECT_FALSE(remote.payInvoice(invoice));
    EXPECT_THAT(remote.charges(order), ElementsAre(99'000));
    // All the remote calls above shared one kept connection.
    EXPECT_EQ(bank.connections(Host::control), 1);
}

} // namespace
} // namespace kivo::sandbox
