#pragma once

#include "KivoSdk/DesignSystem/Label.h"

namespace kivo {

/// A pale badge that says what the instalments cost on top of the order.
class CommissionLabel final : public Label {
public:
    explicit CommissionLabel(qint64 commission);

private:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kivo
