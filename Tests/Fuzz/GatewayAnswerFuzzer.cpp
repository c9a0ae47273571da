#include "KivoSdk/Logging/Masking.h"
#include "KivoSdk/Models/AuthModel.h"
#include "KivoSdk/Models/AuthRefreshModel.h"
#include "KivoSdk/Models/BindingAuthModel.h"
#include "KivoSdk/Models/BindingOtpModel.h"
#include "KivoSdk/Models/BindingPaymentResult.h"
#include "KivoSdk/Models/BindingSession.h"
#include "KivoSdk/Models/BnplModel.h"
#include "KivoSdk/Models/ConfigModel.h"
#include "KivoSdk/Models/ExchangeTokenModel.h"
#include "KivoSdk/Models/FraudMonCheckError.h"
#include "KivoSdk/Models/OTPModel.h"
#include "KivoSdk/Models/PaymentTokenModel.h"
#include "KivoSdk/Models/TavroBonusesModel.h"
#include "KivoSdk/Models/UserModel.h"
#include "KivoSdk/Network/ResponseDecoder.h"
#include "KivoSdk/Resources/Amounts.h"
#include "KivoSdk/Services/BindingService/BindingAvailability.h"
#include "Tests/Fuzz/Fuzzer.h"

namespace kivo::test {

namespace {

/// Any exception but `SDKError` ends the fuzzer.
template<typename Record>
std::optional<Record> decode(const HttpResponse& response)
{
    try {
        return ResponseDecoder::decode<Record>(response);
    } catch (const SDKError&) {
        return std::nullopt;
    }
}

bool countsAsPaid(const HttpResponse& response)
{
    try {
        ResponseDecoder::checkPayment(response);
        return true;
    } catch (const SDKError& error) {
        decodeFraudMonCheckError(error);
        require(error.delivery != Delivery::notSent);
        return false;
    }
}

} // namespace

void fuzz(const QByteArray& input)
{
    const HttpResponse response{.statusCode = 200, .body = input};
    require(!countsAsPaid({.statusCode = 502, .body = input}));
    require(!countsAsPaid(response) || !parseGatewayError(input, 200));
    Log::maskedBody(input);

    decode<AuthModel>(response);
    decode<AuthRefreshModel>(response);
    decode<BindingAuthModel>(response);
    decode<BindingOtpModel>(response);
    decode<BindingPaymentResult>(response);
    decode<BindingSession>(response);
    decode<ExchangeTokenModel>(response);
    decode<OTPModel>(response);
    decode<PaymentTokenModel>(response);
    decode<QString>(response);

    // What is stored must read back the same.
    if (const auto config = decode<ConfigModel>(response))
        require(json::encode(json::decode<ConfigModel>(json::encode(*config))) == json::encode(*config));
    if (const auto checkResult = decode<AnyCodable::Dictionary>(response))
        (void)parseBindingCheckResult(*checkResult);
    if (const auto user = decode<UserModel>(response))
        formattedAmount(user->orderInfo.orderAmount.amount);
    if (const auto plan = decode<BnplModel>(response); plan && plan->graphBnpl)
        formattedAmount(plan->graphBnpl->totalAmount());
    if (const auto points = decode<TavroBonusesModel>(response))
        minorUnits(points->loyaltyAppInfo.maxPointsAmount);
}

} // namespace kivo::test
