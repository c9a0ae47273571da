#pragma once

#include "KivoSdk/DesignSystem/ActionButton.h"
#include "KivoSdk/Models/CardModel.h"

namespace kivo {

class ImageView;
class Label;
class RemoteImageView;

/// The card that is about to pay. Its arrow says that there are others to choose from.
class PaymentCardCell final : public ActionButton {
    Q_OBJECT

public:
    PaymentCardCell();

    void configure(const CardModel& model);

private:
    RemoteImageView* m_cardIconView;
    Label* m_titleLabel;
    Label* m_subtitleLabel;
    ImageView* m_arrowView;
};

} // namespace kivo
