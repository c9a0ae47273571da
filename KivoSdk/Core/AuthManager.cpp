#include "KivoSdk/Core/AuthManager.h"

#include "KivoSdk/Logging/Log.h"
#include "KivoSdk/Models/SDKError.h"

using namespace Qt::StringLiterals;

namespace kivo {

void AuthManager::startNewPayment()
{
    static_cast<PaymentAuthState&>(*this) = {};
}

void AuthManager::changeAuthMethod(AuthMethod method)
{
    authMethod = method;
    Log::log(DebugLogLevel::defaultLevel,
             u"🛠 Метод авторизации изменился на Optional(KivoSdk.AuthMethod.%1)"_s.arg(rawValue(method)));
}

std::pair<QString, QString> AuthManager::authCodeAndState() const
{
    if (!authCode || !state)
        throw SDKError(ErrorCode::noData);
    return {*authCode, *state};
}

} // namespace kivo
