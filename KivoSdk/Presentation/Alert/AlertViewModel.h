#pragma once

#include "KivoSdk/DesignSystem/DefaultButton.h"
#include "KivoSdk/Presentation/Alert/AlertType.h"

#include <vector>

namespace kivo {

struct AlertButtonModel {
    enum class Action { none, closeSdk };

    QString title;
    DefaultButtonAppearance type;
    AlertResult neededResult = AlertResult::cancel;
    /// What follows once the caller has had the answer.
    Action action = Action::none;
};

struct AlertViewModel {
    AlertState state;
    QString title;
    QString subtite;
    std::optional<QString> bonuses;
    std::vector<AlertButtonModel> buttons;

    bool isFailure() const { return state != AlertState::success; }
    QString animationName() const;
    QString sound() const;
};

/// An alert and the analytics event that goes with it.
struct AlertContent {
    enum class Event { none, success, error };

    Event event;
    /// The event's `State` parameter.
    QStringView eventState;
    AlertViewModel model;
};

/// No value for the kinds that hand the customer over to the bank's app.
std::optional<AlertContent> alertContent(const AlertType::Any& type);

} // namespace kivo
