#pragma once

#include "KivoSdk/DesignSystem/ActionButton.h"

namespace kivo {

/// The green button that pays: its text and the bank's logo. A click cannot come again while its action runs.
class PaymentButton final : public ActionButton {
    Q_OBJECT

public:
    static constexpr int minimumWidth = 150;

    /// Reads "Оплатить" until `setText` says otherwise.
    explicit PaymentButton(Action action);

    QSize sizeHint() const override;

protected:
    ColorAsset background() const override;
    void paintContent(QPainter& painter) override;

private:
    bool m_isActing = false;
};

} // namespace kivo
