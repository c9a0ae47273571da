#include "KivoSdk/Modules/BankAppPicker/BankAppCell.h"

#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/DesignSystem/RemoteImageView.h"
#include "KivoSdk/Resources/L10n.h"
#include "Platform/View/Placement.h"
#include "Platform/View/StackView.h"

namespace kivo {

namespace {
constexpr int cellHeight = 72;
constexpr int cornerRadius = 20;
constexpr int margin = 16;
constexpr int iconSide = 36;
} // namespace

BankAppCell::BankAppCell(const BankAppCellModel& model, Action action)
{
    addAction(std::move(action));
    setBackground(Asset::Palette::white);
    setCornerRadius(cornerRadius);
    setFixedHeight(cellHeight);
    setAccessibleName(model.app.name);

    auto* icon = new RemoteImageView;
    icon->setCornerRadius(iconSide / 2.0);
    icon->setImageFrom(model.app.iconURL, Asset::Image::stockCard);

    auto* texts = new StackView(Qt::Vertical, 4,
                                {new Label({.font = Fonts::textMedium16, .kern = -0.3}, model.app.name)});
    if (model.deprecated) {
        const QString problem = L10n::BankAppPicker::deprecated();
        texts->add(new Label({.font = Fonts::textMedium12, .color = Asset::Palette::red}, problem));
        setAccessibleDescription(problem);
    }

    place(icon, this).left(margin).size(iconSide, iconSide).center(KWAxis::y);
    place(texts, this).after(icon, margin).right(margin).center(KWAxis::y);
}

} // namespace kivo
