/*
 * Creates the connect-card text module with the title from the cached localization. If there is no
 * localization, or it has no such title, the text is empty.
 */
#include "KivoSdk/Modules/ConnectInfoModule/ConnectInfoModuleAssembly.h"

#include "KivoSdk/Core/UserDefault.h"
#include "KivoSdk/Modules/ConnectInfoModule/ConnectInfoModuleVC.h"

namespace kivo {

std::unique_ptr<ModuleVC> ConnectInfoModuleAssembly::createModule()
{
    const auto& texts = cachedLocalization();
    return std::make_unique<ConnectInfoModuleVC>(texts ? texts->connectTitle.value_or(QString()) : QString());
}

} // namespace kivo
