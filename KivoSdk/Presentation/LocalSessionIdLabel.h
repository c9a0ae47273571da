#pragma once

#include "KivoSdk/Core/FeatureToggleService.h"
#include "KivoSdk/Core/LocalSessionIdentifierService.h"
#include "KivoSdk/DesignSystem/Label.h"

namespace kivo {

/// Empty while the bank has it hidden.
inline QString shownLocalSessionId(const LocalSessionIdentifierService& identifiers,
                                   const FeatureToggleService& toggles)
{
    return toggles.isEnabled(Feature::hideLocalSessionId)
               ? QString()
               : identifiers.localSessionIdentifier().value_or(QString());
}

/// The small print by which the bank's support finds a payment.
inline Label* makeLocalSessionIdLabel(const QString& localSessionId)
{
    return new Label({.font = Fonts::textMedium12,
                      .color = Asset::Palette::grayPrimary,
                      .alignment = Qt::AlignHCenter,
                      .lines = 0},
                     localSessionId);
}

} // namespace kivo
