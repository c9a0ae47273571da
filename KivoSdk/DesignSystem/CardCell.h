#pragma once

#include "KivoSdk/DesignSystem/ActionButton.h"
#include "Platform/View/Animation.h"

#include <QMargins>

#include <optional>

namespace kivo {

class ImageView;
class Label;
class RemoteImageView;

struct CardCellModel {
    QString title;
    QString subtitle;
    bool selected = false;
    std::optional<QString> bonuses;
    std::optional<QString> cardURL;
    bool isEnoughtMoney = true;
};

/// One card in the list that the customer chooses from.
class CardCell final : public ActionButton {
    Q_OBJECT

public:
    /// For the `ContentTableView` that holds the cells. The insets leave room to shake.
    static constexpr int rowSpacing = 8;
    static constexpr QMargins listInsets{16, 0, 16, 8};

    CardCell();

    void configure(const CardCellModel& model);

    /// Says no to a card that cannot pay.
    void shake();

private:
    RemoteImageView* m_cardIconView;
    Label* m_titleLabel;
    Label* m_cardLabel;
    Label* m_bonusesLabel;
    ImageView* m_bonusesImageView;
    QWidget* m_bonusesStackView;
    Animation m_shake;
};

} // namespace kivo
