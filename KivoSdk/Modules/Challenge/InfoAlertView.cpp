/*
 * Builds a button whose face is a tinted icon beside a title, laid out in one row inside the
 * button.
 */
#include "KivoSdk/Modules/Challenge/InfoAlertView.h"

#include "KivoSdk/DesignSystem/ImageView.h"
#include "KivoSdk/DesignSystem/Label.h"
#include "Platform/View/Placement.h"
#include "Platform/View/StackView.h"

namespace kivo {

InfoAlertView::InfoAlertView(const QString& title, Action tappedAction)
{
    // The title is drawn by a child label, so the button itself has to be given the name that a
    // screen reader announces for the whole.
    setAccessibleName(title);
    addAction(std::move(tappedAction));

    auto* alertImage = new ImageView(Asset::Image::question);
    alertImage->setTint(Asset::Palette::greenText);
    alertImage->setFixedSize(24, 24);
    auto* titleLabel = new Label({.font = Fonts::textMedium14,
                                  .color = Asset::Palette::greenText,
                                  .alignment = Qt::AlignHCenter,
                                  .lines = 3},
                                 title);
    place(new StackView(Qt::Horizontal, 8, {alertImage, titleLabel}), this).pinEdges({16, 0, 16, 0});
}

} // namespace kivo
