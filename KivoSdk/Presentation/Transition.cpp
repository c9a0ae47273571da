/*
 * Puts a finished screen into an existing sheet or into a new one over the root. Targets are held
 * by QPointer, so one destroyed in the meantime reads as null.
 */
#include "KivoSdk/Presentation/Transition.h"

#include "KivoSdk/Presentation/ContentNC.h"
#include "KivoSdk/Presentation/RootVC.h"

namespace kivo {

CoverPushTransition::CoverPushTransition(ContentNC* targetNavigationController)
    : m_targetNavigationController(targetNavigationController)
{
}

void CoverPushTransition::open(std::unique_ptr<ContentVC> screen) const
{
    // If the target or the scope is gone, `screen` is destroyed on return without being shown.
    if (m_targetNavigationController && !Scope::current()->hasEnded())
        m_targetNavigationController->push(std::move(screen));
}

CoverWrappingInNavigationTransition::CoverWrappingInNavigationTransition(RootVC* baseViewController)
    : m_baseViewController(baseViewController)
{
}

void CoverWrappingInNavigationTransition::open(std::unique_ptr<ContentVC> screen) const
{
    if (m_baseViewController && !Scope::current()->hasEnded())
        m_baseViewController->present(std::move(screen));
}

// Without a sheet the base is null, and `open` drops the screen.
PresentTransition::PresentTransition(const ContentNC* targetController)
    : CoverWrappingInNavigationTransition(targetController ? targetController->rootVC() : nullptr)
{
}

} // namespace kivo
