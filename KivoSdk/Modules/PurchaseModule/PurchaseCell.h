#pragma once

#include "Platform/View/View.h"

#include <QString>

#include <optional>

namespace kivo {

struct PurchaseModel {
    QString title;
    std::optional<QString> subTitle;
    /// Struck through beside the title.
    std::optional<QString> oldSumm;

    bool operator==(const PurchaseModel&) const = default;
};

/// An amount in large type: the order's, or one instalment's.
class PurchaseCell final : public View {
public:
    explicit PurchaseCell(const PurchaseModel& model);
};

} // namespace kivo
