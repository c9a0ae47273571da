#pragma once

#include "KivoSdk/DesignSystem/Label.h"
#include "Platform/View/StackView.h"

namespace kivo {

/// A green badge with the loyalty points that a payment earns.
class BonusesView final : public StackView {
    Q_OBJECT

public:
    explicit BonusesView(const QString& points = {});

    /// Takes the gateway's decimal text: "120.00" reads "+120". Without points the badge is invisible.
    void setPoints(const QString& points);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Label* m_titleLabel;
};

} // namespace kivo
