#pragma once

#include "KivoSdk/DesignSystem/PaymentFeatureCell.h"

#include <optional>

namespace kivo {

/// One of several payment features side by side. Its texts wrap.
class SquarePaymentFeatureCell final : public PaymentFeatureCell {
    Q_OBJECT

public:
    SquarePaymentFeatureCell();

    /// The width of such a tile on a screen this wide. No value leaves it to the layout.
    static std::optional<int> tileWidth(PaymentFeatureWidth width, int screenWidth);
};

} // namespace kivo
