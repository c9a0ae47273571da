#pragma once

#include "KivoSdk/Modules/PurchaseModule/PurchaseCell.h"
#include "KivoSdk/Services/PaymentTerms/PaymentTerms.h"

#include <vector>

namespace kivo {

class PurchaseModuleVC;

/// Says what the customer is about to pay and what that earns.
class PurchaseModulePresenter final {
public:
    PurchaseModulePresenter(std::shared_ptr<PaymentTerms> terms,
                            std::shared_ptr<PartPayService> partPayService);

    int instalmentCount() const { return static_cast<int>(m_partPayService->schedule().size()); }

    void viewDidLoad(PurchaseModuleVC* view);

private:
    void update(PurchaseModuleVC& view) const;
    std::vector<PurchaseModel> instalmentItems(const QString& total) const;
    PurchaseModel orderItem(const QString& total) const;

    std::shared_ptr<PaymentTerms> m_terms;
    std::shared_ptr<PartPayService> m_partPayService;
};

} // namespace kivo
