#pragma once

#include <QString>

#include <optional>

namespace kivo {

/// What the card row of the payment screen shows.
struct CardModel {
    std::optional<QString> iconViewURL;
    std::optional<QString> title;
    std::optional<QString> subTitle;
    bool needArrow = false;

    bool operator==(const CardModel&) const = default;
};

} // namespace kivo
