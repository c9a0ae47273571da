/*
 * Declares the factory for the logout screen; the caller owns the result.
 */
#pragma once

#include "KivoSdk/Core/LocatorService.h"
#include "KivoSdk/Models/UserModel.h"
#include "KivoSdk/Presentation/ContentVC.h"

namespace kivo::LogoutAssembly {

std::unique_ptr<ContentVC> createModule(LocatorService& locator, const UserInfo& user);

} // namespace kivo::LogoutAssembly
