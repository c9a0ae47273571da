/*
 * Takes a customer from a new session to a signed-in one. Opening a session hands out the state
 * that the sign-in must bring back; the sign-in then rests either on a granted code or on a pair
 * of cookies from an earlier one. The books carry what the handlers share: the sessions, the saved
 * sign-ins and the setup that steers the answers. Failed checks leave a handler by exception, so
 * the order of checks and changes matters.
 */
#include "Sandbox/Bank/Books/FraudMonitoring.h"
#include "Sandbox/Bank/Routes/Routes.h"
#include "Sandbox/Bank/Server/Text.h"

#include <algorithm>

namespace kivo::sandbox {
namespace {

using enum BodyKey::Type;
using enum BodyKey::Presence;

const std::string idKeyCookie = "X-Sdk-Id-Key";
const std::string refreshDataCookie = "X-Sdk-Refresh-Data";

bool bringsSavedSignIn(const Call& call)
{
    // The first cookie is the key and the second must equal the value stored under it. One without
    // the other proves nothing.
    const auto saved = call.books.savedSignIns.find(call.message.cookie(idKeyCookie));
    return saved != call.books.savedSignIns.end() && saved->second == call.message.cookie(refreshDataCookie);
}

Answer openSession(Call& call)
{
    call.readBody({{"redirectUri"},
                   {"merchantLogin", text, optional},
                   {"orderId", text, optional},
                   {"bindingId", text, optional},
                   {"purchase", object, optional}});
    const auto& order = call.order();
    const auto& setup = call.books.setup;
    // The phone's return URL is refused here because the sign-in accepts it anyway, beside the one
    // stored in the session.
    require(!call.text("redirectUri").empty()
                && call.text("redirectUri") != setup.configuration.phoneReturnUrl,
            "redirectUri is not the merchant's");
    // The field may be missing, but if it is there it must name one of the customer's bound cards.
    require(!call.body.contains("bindingId")
                || std::ranges::count(setup.customer.boundCards, call.text("bindingId"), &BoundCard::id) > 0,
            "unknown bindingId");
    // Comes before the session is opened, so that an order declined here leaves no new session
    // behind.
    call.books.declineIfPaid(order);

    auto& session = call.books.openSession(order, Session::Kind::customer);
    // Kept for requireAuthCode, which compares the sign-in's redirectUri with it.
    session.redirectUri = call.text("redirectUri");
    return jsonAnswer({
        {"sessionId", session.id},
        {"deeplink", "sign-in?state=" + session.state},
        {"state", session.state},
        {"nonce", session.nonce},
        {"clientId", clientId},
        {"clientIdPhone", phoneClientId},
        {"scope", signInScope},
        {"codeChallenge", session.codeChallenge},
        {"codeChallengeMethod", "S256"},
        {"isBnplEnabled", order.amount > 0 && setup.behaviour.instalments != Instalments::notOffered},
        {"refreshTokenIsActive", bringsSavedSignIn(call)},
    });
}

Answer sessionStatus(Call& call)
{
    // A customer who has not signed in yet is no error: errorCode stays "0" and only the flag
    // differs.
    return jsonAnswer({{"errorCode", "0"}, {"isAuthorized", call.session().isSignedIn}});
}

void requireSavedSignIn(const Call& call)
{
    // These fields belong to a sign-in by code. Their mere presence is refused, even with an empty
    // value.
    for (const std::string key : {"authCode", "state", "redirectUri"})
        require(!call.body.contains(key), key + " without an authMethod");
    // Missing cookies count as a malformed request, while a pair that no longer matches is an
    // expected outcome and gets a gateway code of its own.
    require(!call.message.cookie(idKeyCookie).empty(), "neither an authMethod nor refresh cookies");
    if (!bringsSavedSignIn(call))
        decline(GatewayCode::signInExpired, "Сохранённый вход больше не действует");
}

void requireAuthCode(const Call& call, const Session& session)
{
    const auto method = call.text("authMethod");
    require(method == "vemo" || method == "phone", "unknown authMethod");
    require(call.text("state") == session.state, "missing or wrong state");
    require(call.text("redirectUri") == session.redirectUri
                || call.text("redirectUri") == call.books.setup.configuration.phoneReturnUrl,
            "missing or wrong redirectUri");

    // The test code skips the lookup below and so is tied to no authMethod, but the state and the
    // redirectUri have been checked by now.
    if (call.text("authCode") == agreed::testAuthCode) {
        require(call.host == Host::testGateway, "the test authCode outside the test environments");
        return;
    }
    // The map leads from each granted code to the method it was granted for. A used code is
    // missing from it, because signIn erases it.
    const auto granted = session.authCodes.find(call.text("authCode"));
    require(granted != session.authCodes.end(), "missing, unknown or used authCode");
    require(granted->second == method, "the authCode was granted for another authMethod");
}

Answer signIn(Call& call)
{
    call.readBody({{"sessionId"},
                   {"resourceName"},
                   {"redirectUri", text, optional},
                   {"authCode", text, optional},
                   {"state", text, optional},
                   {"authMethod", text, optional},
                   {"deviceInfo", text, optional},
                   {"orderId", text, optional},
                   {"merchantLogin", text, optional},
                   {"userName", text, optional},
                   {"purchase", object, optional}});
    auto& session = call.session();
    auto& books = call.books;
    // The presence of the key alone decides. An empty authMethod therefore takes the path by code
    // and fails there as unknown.
    const bool isRefresh = !call.body.contains("authMethod");
    if (isRefresh)
        requireSavedSignIn(call);
    else
        requireAuthCode(call, session);

    // A review leaves the code unused, since the request is repeated with it.
    monitor(session, MonitoredStep::signIn, books.setup.behaviour.atSignIn);
    // Spends a granted code, so that a second sign-in with it fails the lookup in requireAuthCode.
    session.authCodes.erase(call.text("authCode"));
    session.isSignedIn = true;
    // Without a setting the session does need a code, yet the answer below then leaves isOtpNeed
    // out instead of saying true.
    session.needsCode = books.setup.behaviour.needsCode.value_or(true);
    // A code or a confirmation from an earlier sign-in in this session must not count for the new
    // one.
    session.code.reset();
    session.isCodeConfirmed = false;

    const auto& customer = books.setup.customer;
    Json body = {
        {"sessionId", session.id},
        {"merchantName", books.setup.merchant.name},
        {"logo", books.pictureUrl("merchant")},
        {"userInfo",
         {{"firstName", customer.firstName},
          {"lastName", customer.lastName},
          {"mobilePhone", maskedPhone(customer.phone)}}},
    };
    setIfPresent(body["userInfo"], "gender", customer.gender);
    setIfPresent(body, "isOtpNeed", books.setup.behaviour.needsCode);

    auto answer = jsonAnswer(body);
    // Only a refresh can keep its cookies, and only while renewal is off. A sign-in by code gets a
    // new pair in any case.
    const bool keepsPair = isRefresh && !books.setup.behaviour.renewsSavedSignIn;
    const auto idKey = keepsPair ? call.message.cookie(idKeyCookie) : books.saveSignIn();
    // The age is 30 days: 30 * 86400 = 2592000 seconds.
    const std::string attributes = "; Path=/; Max-Age=2592000; Secure; HttpOnly";
    // Set-Cookie headers cannot be joined into one, so each cookie gets its own entry and the
    // container has to allow a name twice.
    answer.headers.emplace("Set-Cookie", idKeyCookie + '=' + idKey + attributes);
    answer.headers.emplace("Set-Cookie", refreshDataCookie + '=' + books.savedSignIns.at(idKey) + attributes);
    return answer;
}

Answer revokeToken(Call& call)
{
    call.requireMerchantKey();
    require(call.message.body.empty(), "a revocation has no body");
    // Cookies that match no saved sign-in change nothing and still get the same answer, so a
    // revocation can be repeated.
    if (bringsSavedSignIn(call))
        call.books.savedSignIns.erase(call.message.cookie(idKeyCookie));
    return done();
}

Answer statusReport(Call& call)
{
    call.readBody({{"sessionId"}, {"status", integer}});
    call.session();
    require(call.body["status"] == 1, "unknown status");
    return done();
}

} // namespace

Routes signInRoutes()
{
    // No host is given, so these belong to the gateway and dispatch checks the common headers
    // before each handler.
    return {
        {Endpoint::sessionId, "POST", "/sdk-gateway/v1/sessionId", openSession},
        {Endpoint::sessionStatus, "GET", "/sdk-gateway/v1/sessionStatus", sessionStatus},
        {Endpoint::sdkAuth, "POST", "/norvpay-auth/v2/sdkAuth", signIn},
        {Endpoint::revokeToken, "POST", "/sdk-gateway/v1/revokeTokenSdk", revokeToken},
        {Endpoint::statusReport, "POST", "/sdk-gateway/v1/statusReport", statusReport},
    };
}

} // namespace kivo::sandbox
