#include "KivoSdk/Models/AppTokenDataModel.h"
#include "KivoSdk/Models/AuthModel.h"
#include "KivoSdk/Models/AuthRefreshModel.h"
#include "KivoSdk/Models/BindingAuthModel.h"
#include "KivoSdk/Models/BindingOtpModel.h"
#include "KivoSdk/Models/BindingPaymentResult.h"
#include "KivoSdk/Models/BindingSession.h"
#include "KivoSdk/Models/BnplModel.h"
#include "KivoSdk/Models/ConfigModel.h"
#include "KivoSdk/Models/ExchangeTokenModel.h"
#include "KivoSdk/Models/OTPModel.h"
#include "KivoSdk/Models/PaymentTokenModel.h"
#include "KivoSdk/Models/TavroBonusesModel.h"
#include "KivoSdk/Models/UserModel.h"

#include <gmock/gmock.h>

namespace kivo::test {

namespace {

/// Calls `visit` with the place of every member of `value`, at any depth.
void forEachMember(const json::Value& value, const json::Value::json_pointer& place, const auto& visit)
{
    if (!value.is_structured())
        return;
    for (const auto& member : value.items()) {
        if (value.is_object())
            visit(place / member.key());
        forEachMember(member.value(), place / member.key(), visit);
    }
}

/// `sample` is an answer with every key, in which a "?" starts the keys that may be left out. The record must
/// keep all of it, and must fail for the lack of exactly the other keys.
template<typename Record>
void expectShape(const char* sample)
{
    const auto wireForm = [](const json::Value& marked) {
        return json::serialize(marked).replace("\"?", "\"");
    };
    const auto marked = json::Value::parse(sample);

    const auto whole = wireForm(marked);
    EXPECT_EQ(json::toValue(json::decode<Record>(whole)), *json::parse(whole));

    forEachMember(marked, json::Value::json_pointer(), [&](const json::Value::json_pointer& place) {
        auto lacking = marked;
        lacking[place.parent_pointer()].erase(place.back());
        EXPECT_EQ(json::tryDecode<Record>(wireForm(lacking)).has_value(), place.back().starts_with('?'))
            << typeid(Record).name() << " without " << place.to_string();
    });
}

TEST(Records, OfSigningIn)
{
    expectShape<AuthModel>(
        R"({"deeplink": "a", "?state": "b", "?sessionId": "c", "?clientId": "d", "?nonce": "e",
        "?isBnplEnabled": true, "?codeChallengeMethod": "f", "?codeChallenge": "g", "?scope": "h",
        "?refreshTokenIsActive": false, "?clientIdPhone": "i"})");
    expectShape<AuthRefreshModel>(
        R"({"sessionId": "a", "?merchantName": "b", "?logo": "c", "?isOtpNeed": false,
        "userInfo": {"lastName": "d", "firstName": "e", "?gender": 1, "?mobilePhone": "f"}})");
    expectShape<ExchangeTokenModel>(
        R"({"scope": [{"type": "a"}], "access_token": "b", "token_type": "Bearer", "expires_in": 60})");
    expectShape<OTPModel>(R"({"errorCode": "0", "?errorMessage": "a", "?mobilePhone": "b"})");
    expectShape<AppTokenDataModel>(R"({"?appToken": "a", "dateOfRecieving": 1.5, "?authType": "b"})");
}

TEST(Records, OfBoundCards)
{
    expectShape<BindingAuthModel>(R"({"sessionId": "a"})");
    expectShape<BindingOtpModel>(R"({"mobilePhone": "a", "cardNumber": "b"})");
    expectShape<BindingPaymentResult>(R"({"?formUrl": "a", "result": "b"})");
    expectShape<BindingSession>(R"({"sessionId": "a", "?orderLifeTime": 1, "?webLinkUrl": "b",
        "?features": "FORCE_FULL_TDS", "cardRegion": "UNKNOWN_CARD_REGION",
        "?checkResult": {"?payBinding": true, "?other": null},
        "?fraudMonCheckResult": {"actionCode": "REVIEW", "?ruleName": "NORVPAY_VEMO", "?formParameters": {}}})");
}

TEST(Records, OfTheRemoteConfiguration)
{
    expectShape<ConfigModel>(R"({
        "localization": {"authTitle": "a", "payLoading": "b", "?connectTitle": "c", "?logoutTitle": "d",
            "?noPaymentsAccountsSubtitle": "e", "?tavroTitle": "f", "?payBindingErrorDescription": "g",
            "?npmLinkText": "h", "?divaricationSubtitle": "i", "?logoutFinalTitle": "j"},
        "bankApps": [{"?appId": 1, "name": "a", "utilLink": "b", "authLink": "c", "?iconURL": "d", "type": "e"}],
        "schemas": {"dynatraceUrl": "a", "dynatraceId": "b", "?getIpUrl": "c", "?clickstreamUrl": "d",
            "?clickstreamApiKey": "e", "?redirectUriNMT": "f"},
        "?versionInfo": {"deprecated": ["a"], "active": "b"},
        "featuresToggle": [{"name": "a", "value": true}],
        "images": {"logoIcon": "a", "?logoBlack": "b"},
        "?certHashes": ["a"]})");
}

TEST(Records, OfPaying)
{
    expectShape<UserModel>(R"({
        "paymentToolInfo": {"?additionalCards": true, "?isKvPaymentToolsNeedUpdate": false, "paymentToolList": [{
            "?isKvPaymentToolsPriority": true, "?precalculateBonuses": "a", "paymentSourceType": "b",
            "?financialProductId": "c", "cardLogoUrl": "d", "productName": "e", "paymentId": 9007199254740993,
            "cardNumber": "f", "?countAdditionalCards": 2, "?isKvPaymentTools": false, "priorityCard": true,
            "amountData": {"amount": 3, "currency": "g"}, "?paymentSystemType": "h"}]},
        "merchantInfo": {"merchantName": "a", "?logoUrl": "b", "?bindingIsNeeded": true, "?bindingSafeText": "c"},
        "formInfo": {"?notEnoughBalanceText": "a", "?onlyPartPayText": "b"},
        "?promoInfo": {"hint": "a", "bannerList": [{"iconUrl": "b", "hint": "c", "type": "d", "header": "e",
            "text": "f", "buttons": [{"type": "g", "?deeplinkIos": "h", "?deeplinkAndroid": "i", "?title": "j"}]}]},
        "orderInfo": {"orderAmount": {"amount": 150000, "currency": "643"}},
        "userInfo": {"lastName": "a", "firstName": "b", "?gender": 0}})");
    expectShape<PaymentTokenModel>(R"({"?paymentToken": "a", "?initiateBankInvoiceId": "b",
        "?froudMon\u0421heckResult": {"actionCode": "c", "?isClientBlock": true, "?confirmMethodFactor": "d",
            "?formParameters": {"?buttonConfirmText": "a", "?buttonDeclineText": "b", "?textDecline": "c",
                "?header": "d", "?text": "e", "?buttonInformText": "f", "?cybercabinetUrlAndroid": "g",
                "?cybercabinetUrlIOS": "h"}}})");
}

TEST(Records, OfInstalmentsAndPoints)
{
    expectShape<BnplModel>(R"({"isBnplEnabled": true, "?offerUrl": "a", "?offerText": "b",
        "?buttonBnpl": {"?activeButtonLogo": "a", "?inactiveButtonLogo": "b", "header": "c", "content": "d",
            "?buttonLogo": "e", "?buttonLogoInactive": "f"},
        "?graphBnpl": {"?header": "a", "?content": "b", "?text": "c",
            "?payments": [{"date": "d", "amount": 1, "?currencyCode": "e", "?clientCommission": 2}],
            "?singleProductSixPart": [{"?productName": "f", "?clientCommission": 3, "payments": []}]}})");
    expectShape<TavroBonusesModel>(R"({
        "precalculateBonusesInfo": {"?bonusesWithoutDeduction": "a", "?bonusesIsDeducted": "b"},
        "loyaltyAppInfo": {"?minPointsAmount": "c", "?maxPointsAmount": "d", "?pointsPaymentAmount": "e"}})");
}

} // namespace

} // namespace kivo::test
