#pragma once

#include "KivoSdk/Core/LocatorService.h"
#include "KivoSdk/Models/SecureChallengeResolution.h"
#include "KivoSdk/Presentation/ContentVC.h"
#include "Platform/Async/Wait.h"

namespace kivo::ChallengeAssembly {

/// Asks about the review that `SecureChallengeService` holds. The only answer is `confirmedGenuine`: the
/// customer's other choices close the payment.
std::unique_ptr<ContentVC> createModule(LocatorService& locator, Answer<SecureChallengeResolution> answer);

} // namespace kivo::ChallengeAssembly
