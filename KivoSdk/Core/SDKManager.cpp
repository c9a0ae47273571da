/*
 * Builds two further ways to close on closeSdk; the error is set first, because closing settles
 * the outcome.
 */
#include "KivoSdk/Core/SDKManager.h"

namespace kivo {

void SDKManager::closeWithError(const SDKError& error)
{
    setError({error.publicDescription});
    closeSdk();
}

void SDKManager::closeSdkAfterAnswer()
{
    startTask([this]() -> Task<> { co_return closeSdk(); });
}

} // namespace kivo
