#pragma once

#include "KivoSdk/DesignSystem/ActionButton.h"
#include "Platform/View/View.h"

namespace kivo {

/// A name with a round button beside it.
class ProfileView final : public View {
    Q_OBJECT

public:
    ProfileView(const QString& name, ImageAsset icon, ActionButton::Action buttonAction);
};

} // namespace kivo
