#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Services/PartPayService/PartPayService.h"
#include "KivoSdk/Services/UserService/UserService.h"

#include <memory>

namespace kivo {

/// From the best to the worst.
enum class PayAmountValidationResult {
    enough,
    /// Short of the order, but enough for the first instalment.
    onlyPartPay,
    notEnough,
};

/// Whether the customer can afford the order. Both questions throw `noData` until the customer's data is
/// there.
class PayAmountValidationManager {
public:
    virtual ~PayAmountValidationManager() = default;

    virtual PayAmountValidationResult validate(const PaymentTool& tool) const = 0;

    /// The best answer that any of the customer's tools gets.
    virtual PayAmountValidationResult validateCards() const = 0;
};

class DefaultPayAmountValidationManager final : public PayAmountValidationManager {
public:
    DefaultPayAmountValidationManager(std::shared_ptr<UserService> userService,
                                      std::shared_ptr<PartPayService> partPayService);

    PayAmountValidationResult validate(const PaymentTool& tool) const override;
    PayAmountValidationResult validateCards() const override;

private:
    const UserModel& user() const;

    std::shared_ptr<UserService> m_userService;
    std::shared_ptr<PartPayService> m_partPayService;
};

using PayAmountValidationManagerAssembly =
    FactoryAssembly<PayAmountValidationManager, DefaultPayAmountValidationManager, UserService,
                    PartPayService>;

} // namespace kivo
