/*
 * Builds the descriptions of the calls that create and confirm a one-time code. Each copies its
 * request struct into a JSON body through parameters(), which drops absent values.
 */
#include "KivoSdk/Network/Targets/OTPTarget.h"

#include "KivoSdk/Network/Targets/Parameters.h"

using namespace Qt::StringLiterals;

namespace kivo::OTPTarget {

TargetType confirmOtp(const ConfirmRequest& request)
{
    // The hash goes out as the caller gives it, since nothing is hashed here. An absent
    // merchantLogin or sessionId leaves its key out.
    const auto body = parameters({
        {"bankInvoiceId", request.bankInvoiceId},
        {"otpHash", request.otpHash},
        {"merchantLogin", request.merchantLogin},
        {"sessionId", request.sessionId},
    });
    return {
        .name = u"confirmOtp"_s,
        .path = u"sdk-gateway/v1/confirmOtp"_s,
        .task = {.bodyParameters = body},
        .sampleName = u"SendOtp"_s,
    };
}

TargetType createOtpSdk(const CreateRequest& request)
{
    const auto body = parameters({
        {"bankInvoiceId", request.bankInvoiceId},
        {"sessionId", request.sessionId},
        {"paymentId", request.paymentId},
    });
    return {
        .name = u"createOtpSdk"_s,
        .path = u"sdk-gateway/v1/createOtp"_s,
        .task = {.bodyParameters = body},
        .sampleName = u"OTP"_s,
    };
}

} // namespace kivo::OTPTarget
