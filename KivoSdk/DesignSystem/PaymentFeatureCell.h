#pragma once

#include "KivoSdk/DesignSystem/ActionButton.h"
#include "KivoSdk/DesignSystem/PaymentFeatureModel.h"

namespace kivo {

class DefaultSwitch;
class Label;
class RemoteImageView;

/// The icon, texts and switch of a payment feature, which a subclass lays out. A click runs the cell's action
/// and changes nothing by itself: the switch shows what `configure` said last.
class PaymentFeatureCell : public ActionButton {
    Q_OBJECT

public:
    void configure(const PaymentFeatureModel& model);

protected:
    /// Each text takes at most `lines` lines; 0 means no limit.
    explicit PaymentFeatureCell(int lines);

    void nextCheckState() override {}

    RemoteImageView* const m_iconView;
    Label* const m_titleLabel;
    Label* const m_subtitleLabel;
    DefaultSwitch* const m_switchControl;
};

} // namespace kivo
