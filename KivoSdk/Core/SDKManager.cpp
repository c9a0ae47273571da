#include "KivoSdk/Core/SDKManager.h"

namespace kivo {

void SDKManager::closeWithError(const SDKError& error)
{
    setError({error.publicDescription});
    closeSdk();
}

} // namespace kivo
