#pragma once

#include "KivoSdk/DesignSystem/ActionButton.h"

namespace kivo {

/// A question mark and a line of green text, pressed as one.
class InfoAlertView final : public ActionButton {
public:
    InfoAlertView(const QString& title, Action tappedAction);
};

} // namespace kivo
