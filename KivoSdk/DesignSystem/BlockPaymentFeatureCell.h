#pragma once

#include "KivoSdk/DesignSystem/PaymentFeatureCell.h"

namespace kivo {

/// One payment feature across the whole width.
class BlockPaymentFeatureCell final : public PaymentFeatureCell {
    Q_OBJECT

public:
    BlockPaymentFeatureCell();
};

} // namespace kivo
