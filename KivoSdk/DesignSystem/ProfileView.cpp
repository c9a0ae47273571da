/*
 * Keeps a 36 by 36 button at the right edge, which also spans the view's height, and gives the
 * name the width left over, 12 short of the button.
 */
#include "KivoSdk/DesignSystem/ProfileView.h"

#include "KivoSdk/DesignSystem/Label.h"
#include "Platform/View/Placement.h"

namespace kivo {

ProfileView::ProfileView(const QString& name, ImageAsset icon, ActionButton::Action buttonAction)
{
    auto* nameLabel = new Label(
        {.font = Fonts::textRegular13, .color = Asset::Palette::grayPrimary, .alignment = Qt::AlignHCenter},
        name);
    auto* iconButton = new ActionButton(icon, name, std::move(buttonAction));

    place(iconButton, this).top().right().bottom().size(36, 36);
    place(nameLabel, this).left().before(iconButton, 12).center(KWAxis::y);
}

} // namespace kivo
