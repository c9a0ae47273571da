#include "KivoSdk/Services/PaymentService/PayResult.h"

#include "KivoSdk/Models/FraudMonCheckError.h"

namespace kivo {

namespace {

PayResult resultOfRefusal(const SDKError& error, PaymentChoice choice)
{
    if (auto verdict = decodeFraudMonCheckError(error))
        return *std::move(verdict);
    if (choice.isBnplEnabled)
        return PayError::partPayError;
    throw error;
}

} // namespace

PayResult resultOfFailedPayment(const SDKError& error, PaymentChoice choice)
{
    switch (error.delivery) {
    case Delivery::unanswered:
        // Whatever else the error says: the refusal of a second attempt tells nothing about the first.
        return error.is(ErrorCode::timeOut) ? PayError::timeOut : PayError::unknownStatus;
    case Delivery::refused:
        return resultOfRefusal(error, choice);
    case Delivery::notSent:
        if (error.is(ErrorCode::noInternetConnection))
            return PayError::noInternetConnection;
        break;
    }
    throw error;
}

PayResult resultOfFailedTokenRequest(const SDKError& error, PaymentChoice choice)
{
    // A token moves no money, so a lost answer leaves nothing in doubt.
    if (error.delivery != Delivery::refused)
        throw error;
    return resultOfRefusal(error, choice);
}

} // namespace kivo
