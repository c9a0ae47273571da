/*
 * Offers one function that builds the cards list; `selectedId` is the payment id of the card
 * marked as selected.
 */
#pragma once

#include "KivoSdk/Core/LocatorService.h"
#include "KivoSdk/Models/PaymentTool.h"
#include "KivoSdk/Presentation/ContentVC.h"
#include "Platform/Async/Wait.h"

#include <vector>

namespace kivo::CardsAssembly {

std::unique_ptr<ContentVC> createModule(LocatorService& locator, std::vector<PaymentTool> cards,
                                        qint64 selectedId, Answer<PaymentTool> answer);

} // namespace kivo::CardsAssembly
