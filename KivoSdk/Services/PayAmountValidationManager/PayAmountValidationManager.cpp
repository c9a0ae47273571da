/*
 * Grades the balance of payment tools against the order's amount and, failing that, against the
 * first instalment of the plan.
 */
#include "KivoSdk/Services/PayAmountValidationManager/PayAmountValidationManager.h"

#include <algorithm>

namespace kivo {

DefaultPayAmountValidationManager::DefaultPayAmountValidationManager(
    std::shared_ptr<UserService> userService, std::shared_ptr<PartPayService> partPayService)
    : m_userService(std::move(userService))
    , m_partPayService(std::move(partPayService))
{
}

PayAmountValidationResult DefaultPayAmountValidationManager::validate(const PaymentTool& tool) const
{
    const auto available = tool.amountData.amount;
    if (available >= user().orderInfo.orderAmount.amount)
        return PayAmountValidationResult::enough;

    // With an order of 1000 and a first instalment of 250, a balance of 400 gives `onlyPartPay`
    // and 100 gives `notEnough`; without a schedule both give `notEnough`.
    const auto instalment = m_partPayService->firstInstalment();
    return instalment && available >= *instalment ? PayAmountValidationResult::onlyPartPay
                                                  : PayAmountValidationResult::notEnough;
}

PayAmountValidationResult DefaultPayAmountValidationManager::validateCards() const
{
    auto best = PayAmountValidationResult::notEnough;
    // `std::min` picks the better result because the enumerators run from best to worst;
    // reordering them would break this. With no tools the answer stays `notEnough`.
    for (const auto& tool : user().paymentToolInfo.paymentTool)
        best = std::min(best, validate(tool));
    return best;
}

const UserModel& DefaultPayAmountValidationManager::user() const
{
    const auto& user = m_userService->user();
    if (!user)
        throw SDKError(ErrorCode::noData);
    return *user;
}

} // namespace kivo
