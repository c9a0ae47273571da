#pragma once

#include "KivoSdk/Presentation/ContentNC.h"
#include "KivoSdk/Presentation/Transition.h"

#include <QPointer>

namespace kivo {

/// The base of a screen's router, which opens further screens in the same sheet.
///
/// A screen that cannot be shown never answers: the wait for it throws `Cancelled`, so its flow goes no
/// further.
class Router {
public:
    void setViewController(ContentVC* viewController) { m_viewController = viewController; }

protected:
    ContentVC* viewController() const { return m_viewController; }
    ContentNC* contentNC() const { return m_viewController ? m_viewController->contentNC() : nullptr; }
    CoverPushTransition pushTransition() const { return CoverPushTransition(contentNC()); }

    /// False from the moment that another screen is pushed, so a second click opens no second one.
    bool isOnTop() const { return contentNC() && contentNC()->topScreen() == m_viewController; }

private:
    QPointer<ContentVC> m_viewController;
};

} // namespace kivo
