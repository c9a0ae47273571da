#include "KivoSdk/Core/AuthManager.h"

#include "KivoSdk/Models/SDKError.h"

namespace kivo {

void AuthManager::startNewPayment()
{
    static_cast<PaymentAuthState&>(*this) = {};
}

std::pair<QString, QString> AuthManager::authCodeAndState() const
{
    if (!authCode || !state)
        throw SDKError(ErrorCode::noData);
    return {*authCode, *state};
}

} // namespace kivo
