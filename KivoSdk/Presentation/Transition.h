#pragma once

#include "KivoSdk/Presentation/ContentVC.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/Wait.h"

#include <QPointer>

#include <memory>

namespace kivo {

class ContentNC;
class RootVC;

/// How a route puts the screen that it has built on display. With nowhere left to put it, the screen is
/// dropped.
class Transition {
public:
    virtual ~Transition() = default;
    virtual void open(std::unique_ptr<ContentVC> screen) const = 0;

    /// Opens the screen that `makeScreen` builds around an `Answer<T>`, and waits for that answer.
    template<typename T = void, typename MakeScreen>
    Task<T> openAndWait(MakeScreen makeScreen) const
    {
        // Everything but the wait itself happens before the first suspension, so the transition may be a
        // temporary.
        Wait<T> wait;
        open(makeScreen(wait.answer()));
        co_return co_await wait;
    }
};

/// Puts the screen on top of those in a sheet.
class CoverPushTransition final : public Transition {
public:
    explicit CoverPushTransition(ContentNC* targetNavigationController);
    void open(std::unique_ptr<ContentVC> screen) const override;

private:
    QPointer<ContentNC> m_targetNavigationController;
};

/// Makes the screen the first one of a new sheet.
class CoverWrappingInNavigationTransition : public Transition {
public:
    explicit CoverWrappingInNavigationTransition(RootVC* baseViewController);
    void open(std::unique_ptr<ContentVC> screen) const override;

private:
    QPointer<RootVC> m_baseViewController;
};

/// Slides the screen up over a sheet, which stays as it is.
class PresentTransition final : public CoverWrappingInNavigationTransition {
public:
    explicit PresentTransition(const ContentNC* targetController);
};

} // namespace kivo
