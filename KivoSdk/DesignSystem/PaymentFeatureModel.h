/*
 * Describes the content of a feature cell as plain values that compare field by field; an optional
 * left empty stands for a part the feature does not have.
 */
#pragma once

#include "KivoSdk/DesignSystem/Asset.h"

#include <QString>

#include <optional>

namespace kivo {

enum class PaymentFeatureWidth { long_, square, estimated };

/// What the cell of one payment feature shows.
struct PaymentFeatureModel {
    struct SwitchSettingModel {
        bool switchOn = false;
        bool interactionsEnabled = false;

        bool operator==(const SwitchSettingModel&) const = default;
    };

    /// Takes precedence over `iconView`.
    std::optional<QString> iconViewURL;
    std::optional<ImageAsset> iconView;
    std::optional<QString> title;
    std::optional<QString> subTitle;
    // No value means no switch at all, unlike a switch that is off.
    std::optional<SwitchSettingModel> switchSettings;
    PaymentFeatureWidth width = PaymentFeatureWidth::estimated;

    bool operator==(const PaymentFeatureModel&) const = default;
};

} // namespace kivo
