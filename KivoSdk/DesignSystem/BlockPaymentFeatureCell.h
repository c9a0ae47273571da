#pragma once

#include "KivoSdk/DesignSystem/ActionButton.h"
#include "KivoSdk/DesignSystem/PaymentFeatureModel.h"

namespace kivo {

class DefaultSwitch;
class Label;
class RemoteImageView;

/// One payment feature across the whole width. A click runs the cell's action and changes nothing by itself:
/// the switch shows what `configure` said last.
class BlockPaymentFeatureCell final : public ActionButton {
    Q_OBJECT

public:
    BlockPaymentFeatureCell();

    void configure(const PaymentFeatureModel& model);

protected:
    void nextCheckState() override {}

private:
    RemoteImageView* m_iconView;
    Label* m_titleLabel;
    Label* m_subtitleLabel;
    DefaultSwitch* m_switchControl;
};

} // namespace kivo
