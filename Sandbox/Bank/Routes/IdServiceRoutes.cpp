#include "Sandbox/Bank/Routes/Pages.h"
#include "Sandbox/Bank/Routes/Routes.h"
#include "Sandbox/Bank/Server/Crypto.h"
#include "Sandbox/Bank/Server/Text.h"

#include <algorithm>

namespace kivo::sandbox {
namespace {

constexpr int accessTokenSeconds = 60;
constexpr auto phoneFormPath = "/DMHFront/oidc/confirm.do";

Json openIdScope()
{
    return Json::array({Json::object({{"type", "openid"}})});
}

Answer exchangeToken(Call& call)
{
    call.requireCommonHeaders();
    call.requireNoStickyValues();
    call.readBody({{"grant_type"},
                   {"subject_token"},
                   {"subject_token_type"},
                   {"resource"},
                   {"resource_client_id"},
                   {"scope", BodyKey::list}});
    call.requireIfPresent("grant_type", "urn:ietf:params:oauth:grant-type:token-exchange");
    call.requireIfPresent("subject_token_type", "NORVID_APP_TOKEN");
    call.requireIfPresent("resource_client_id", clientId);
    require(call.body["scope"] == openIdScope(), "wrong value of key scope");
    require(std::ranges::any_of(
                call.books.sessions,
                [&](const auto& entry) { return entry.second.redirectUri == call.text("resource"); }),
            "the resource is no session's return URL");
    if (!call.books.appTokens.contains(call.text("subject_token")))
        decline(GatewayCode::signInExpired, "Токен приложения больше не действует");

    const auto token = randomHex(48);
    call.books.accessTokens.insert(token);
    return jsonAnswer({{"access_token", token},
                       {"token_type", "Bearer"},
                       {"expires_in", accessTokenSeconds},
                       {"scope", openIdScope()}});
}

void requireParameter(const Call& call, const std::string& name, const std::string& expected)
{
    require(call.message.parameter(name) == expected, "missing or wrong parameter " + name);
}

Session& sessionOfState(const Call& call)
{
    auto* session = call.books.sessionWithState(call.message.parameter("state"));
    require(session != nullptr, "missing or wrong parameter state");
    return *session;
}

Answer phonePage(const Books& books, const Session& session, const std::string& problem = {})
{
    return webPage("Вход по NorvID", "<p>Введите код из СМС. Мы отправили его на номер <nobr>"
                                         + maskedPhone(session.page->phone) + "</nobr></p>"
                                         + codeForm(phoneFormPath, "state", session.state, problem)
                                         + R"(<p class="note">Входя, вы принимаете <a id="offer" href=")"
                                         + books.urls.at(Host::documents) + R"(/oferta.pdf">оферту</a></p>)");
}

Answer signInSeamlessly(const Call& call, Session& session)
{
    requireParameter(call, "client_id", clientId);
    requireParameter(call, "redirect_uri", session.redirectUri);
    require(call.books.accessTokens.erase(call.message.parameter("token")) == 1, "unknown or used token");
    return Answer::redirect(call.books.grantAuthCode(session, "vemo", session.redirectUri));
}

Answer askForPhoneCode(const Call& call, Session& session)
{
    // A customer who only confirms access to the cards comes with the session's own client and return URL.
    const auto client = call.message.parameter("client_id");
    require(client == phoneClientId || client == agreed::webClientId || client == clientId,
            "missing or wrong parameter client_id");
    const auto returnUrl = call.message.parameter("redirect_uri");
    require(returnUrl == session.redirectUri || returnUrl == call.books.setup.configuration.phoneReturnUrl,
            "missing or wrong parameter redirect_uri");
    requireParameter(call, "client_type", "PRIVATE");
    // Any well-formed number is the customer's, so that a person trying the demo may type their own.
    const auto phone = call.message.parameter("login_hint");
    require(hasShape(phone, "79999999999"), "missing or malformed parameter login_hint");

    session.page = PendingPage{call.books.sendCode(), returnUrl, phone};
    return phonePage(call.books, session);
}

Answer authorize(Call& call)
{
    auto& session = sessionOfState(call);
    requireParameter(call, "response_type", "code");
    requireParameter(call, "scope", signInScope);
    requireParameter(call, "nonce", session.nonce);
    requireParameter(call, "code_challenge", session.codeChallenge);
    requireParameter(call, "code_challenge_method", "S256");
    return call.message.parameters.contains("token") ? signInSeamlessly(call, session)
                                                     : askForPhoneCode(call, session);
}

Answer submitPhoneCode(Call& call)
{
    auto& session = sessionOfState(call);
    require(session.page.has_value(), "the form came before its page");
    const auto outcome = judgeCodeForm(call.message, session.page->code);
    if (outcome == FormOutcome::tryAgain)
        return phonePage(call.books, session, wrongCodeProblem);

    const auto returnUrl = std::exchange(session.page, std::nullopt)->returnUrl;
    if (outcome == FormOutcome::failed)
        return Answer::redirect(withQuery(returnUrl, "error=access_denied&state=" + session.state));

    auto answer = Answer::redirect(call.books.grantAuthCode(session, "phone", returnUrl));
    // Nothing reads it here. The ledger shows whether a web view still has it after a logout.
    answer.headers.emplace("Set-Cookie", "id_session=" + randomHex() + "; Path=/DMHFront; Secure; HttpOnly");
    return answer;
}

} // namespace

Routes idServiceRoutes()
{
    return {
        {Endpoint::tokenExchange, "POST", "/token-exchange", exchangeToken, Host::idService},
        {Endpoint::authorizePage, "GET", "/DMHFront/oidc/authorize.do", authorize, Host::idService},
        {Endpoint::phoneSignInForm, "POST", phoneFormPath, submitPhoneCode, Host::idService},
    };
}

} // namespace kivo::sandbox
