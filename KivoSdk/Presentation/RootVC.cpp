/*
 * Lays one view over the host's window, or over a picture of it in a window of its own, and stacks
 * the payment's sheets there. `show` picks the window, and the appearance it then reports leads
 * through `viewDidAppear` to authorisation and the first `present`. A single sheet leaves through
 * `dismiss`, while the whole surface leaves through `takeDown` or `takeDownAtOnce`, which meet in
 * `finishTakingDown`. The pending take-down completion is the state those share: while it is
 * empty, there is nothing to finish.
 */
#include "KivoSdk/Presentation/RootVC.h"

#include "KivoSdk/Logging/Log.h"
#include "KivoSdk/Presentation/CoverTransitionDriver.h"
#include "KivoSdk/Presentation/CoverView.h"
#include "KivoSdk/Presentation/SDKRouteMap.h"
#include "KivoSdk/Presentation/TransparentWindow.h"

#include <QApplication>
#include <QEvent>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

// The active modal widget is tried first, then the active window, then the other top-level
// widgets. Either of the first two may be null, which the candidate test rejects, as it does
// popups and tool windows.
QWidget* frontWindow()
{
    const auto isCandidate = [](const QWidget* window) {
        return window && window->isVisible()
               && (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog);
    };
    auto windows = QApplication::topLevelWidgets();
    windows.prepend(QApplication::activeWindow());
    windows.prepend(QApplication::activeModalWidget());
    const auto found = std::ranges::find_if(windows, isCandidate);
    return found == windows.end() ? nullptr : *found;
}

} // namespace

RootVC::RootVC(std::shared_ptr<SDKManager> sdkManager, std::shared_ptr<SDKRouteMap> routeMap)
    : m_sdkManager(std::move(sdkManager))
    , m_routeMap(std::move(routeMap))
{
    // The lock is set from the manager's present state, so one handler both locks the sheets and
    // unlocks them.
    connect(m_sdkManager.get(), &SDKManager::payingChanged, this, [this] {
        for (const auto& presentation : m_presentations)
            presentation->sheet()->setLocked(ContentNC::Lock::paying, m_sdkManager->isPaying());
    });
    connect(m_sdkManager.get(), &SDKManager::closing, this, [this] {
        for (const auto& presentation : m_presentations)
            presentation->sheet()->setLocked(ContentNC::Lock::sliding, true);
    });
}

RootVC::~RootVC()
{
    m_presentations.clear();
}

RootVC* RootVC::of(const SDKManager& sdkManager)
{
    // Null both when no surface is open and when the surface is of another class.
    return dynamic_cast<RootVC*>(sdkManager.surface());
}

bool RootVC::show(QWidget* hostView)
{
    m_hostWindow = hostView ? hostView->window() : frontWindow();
    if (!m_hostWindow || !m_hostWindow->isVisible())
        return false;

    // Remembered before anything here can take the focus, so that `finishTakingDown` can give it
    // back.
    m_hostFocus = m_hostWindow->focusWidget();
    watch(m_hostWindow, hostView);

    QWidget* container = m_hostWindow;
    if (!hostView) {
        auto window = std::make_unique<TransparentWindow>(m_hostWindow);
        connect(window.get(), &TransparentWindow::closeRequested, m_sdkManager.get(), &SDKManager::closeSdk);
        // The filter must sit on the container itself: `eventFilter` resizes the view only for its
        // direct parent, which here is this window and not the host's.
        window->installEventFilter(this);
        window->show();
        window->activateWindow();
        container = window.get();
        m_ownWindow = std::move(window);
    }

    // setParent hides a widget, so `show` has to come after it, and `raise` then puts the view
    // above the host's other children.
    view()->setParent(container);
    view()->setGeometry(container->rect());
    view()->show();
    view()->raise();
    beginAppearance();
    endAppearance();
    return true;
}

void RootVC::watch(QWidget* hostWindow, QWidget* hostView)
{
    hostWindow->installEventFilter(this);
    connect(hostWindow, &QObject::destroyed, this, [this] {
        // Screens hold plain pointers to their widgets, so those must not go with the host's.
        if (!m_ownWindow)
            view()->setParent(nullptr);
        m_sdkManager->closeSdk();
    });
    // Left out when the view is the window itself, whose destruction is already connected above.
    if (hostView && hostView != hostWindow)
        connect(hostView, &QObject::destroyed, this, [this] { m_sdkManager->closeSdk(); });
}

bool RootVC::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == view()->parent())
        view()->setGeometry(view()->parentWidget()->rect());

    // A window that is only minimised gets a spontaneous event.
    if (event->type() == QEvent::Hide && !event->spontaneous() && watched == m_hostWindow)
        m_sdkManager->closeSdk();
    // The events are only observed, so the host still gets every one.
    return false;
}

void RootVC::present(std::unique_ptr<ContentVC> firstScreen)
{
    auto* sheet = new ContentNC(std::move(firstScreen));
    addChild(sheet);
    auto* presentation =
        m_presentations.emplace_back(std::make_unique<CoverPresentationController>(sheet, view())).get();
    // Swiping one sheet away closes the whole payment, unlike `dismiss`, after which it goes on.
    connect(new CoverTransitionDriver(presentation), &CoverTransitionDriver::swipedAway, m_sdkManager.get(),
            &SDKManager::closeSdk);
    presentation->present();
}

// A sheet that is unknown or already leaving is ignored, and the `completion` of that call is not
// run.
void RootVC::dismiss(const ContentNC* sheet, std::function<void()> completion)
{
    const auto found = std::ranges::find(m_presentations, sheet, &CoverPresentationController::sheet);
    if (found == m_presentations.end() || (*found)->isDismissing())
        return;

    (*found)->dismiss([this, gone = found->get(), completion = std::move(completion)] {
        // Taken before the sheet goes, or Qt would hand the focus to a control of the host.
        view()->setFocus();
        // Searched for again by its pointer, since sheets may have been added or removed during
        // the slide and the earlier iterator need not be valid.
        std::erase_if(m_presentations,
                      [gone](const auto& presentation) { return presentation.get() == gone; });
        if (!m_presentations.empty())
            m_presentations.back()->cover()->setFocus();
        if (completion && !Scope::current()->hasEnded())
            completion();
    });
}

// Searches from the newest back: with sheets A and B, of which B is sliding away, the answer is A.
// Null when none is left or all are leaving.
ContentNC* RootVC::topSheet() const
{
    const auto found =
        std::find_if_not(m_presentations.rbegin(), m_presentations.rend(),
                         [](const auto& presentation) { return presentation->isDismissing(); });
    return found == m_presentations.rend() ? nullptr : (*found)->sheet();
}

void RootVC::takeDown(std::function<void()> completion)
{
    m_takeDownCompletion = std::move(completion);
    const bool isInSight = view()->isVisible() && m_hostWindow && m_hostWindow->isVisible();
    // With nothing visible to slide, the take-down finishes within this call, so `completion` may
    // run before `takeDown` returns.
    if (!isInSight || m_presentations.empty()) {
        finishTakingDown();
        return;
    }
    // Every sheet reports its end, but the first to do so finishes the take-down. The later ones
    // find the completion gone and do nothing.
    for (const auto& presentation : m_presentations)
        presentation->dismiss([this] { finishTakingDown(); });
}

// A completion still waiting from `takeDown` is replaced and never runs. The replacement does
// nothing but must not be null, or `finishTakingDown` would return at its first test.
void RootVC::takeDownAtOnce()
{
    // A take-down that has finished left nothing on the screen to take.
    if (view()->isHidden())
        return;
    // Whatever slides meanwhile finds the take-down finished when it ends.
    m_takeDownCompletion = [] {};
    finishTakingDown();
}

void RootVC::finishTakingDown()
{
    if (!m_takeDownCompletion)
        return;

    // The root does not forward its appearance to its children, so the sheets have to be told
    // here.
    for (const auto& presentation : m_presentations) {
        presentation->sheet()->beginDisappearance();
        presentation->sheet()->endDisappearance();
    }
    beginDisappearance();
    // Given back before the view hides, since hiding a focused widget makes Qt choose the next one
    // itself. A window of its own never took the focus inside the host's window, so nothing is
    // restored then.
    if (m_hostFocus && !m_ownWindow)
        m_hostFocus->setFocus();
    view()->hide();
    if (m_ownWindow)
        m_ownWindow->hide();
    endDisappearance();
    // Emptied before it is called, so a call that comes in meanwhile finds nothing to finish.
    std::exchange(m_takeDownCompletion, nullptr)();
}

void RootVC::viewDidLoad()
{
    // Without this, a click that the view ignores would go on to its parent, the host's window.
    view()->setAttribute(Qt::WA_NoMousePropagation);
    Log::logView(KWLoggerViewState::didLoad, typeid(RootVC));
}

void RootVC::viewDidAppear()
{
    Log::log(DebugLogLevel::defaultLevel, u"🚀 SDK started"_s);
    Log::logView(KWLoggerViewState::didAppear, typeid(RootVC));
    m_routeMap->presentAuth(CoverWrappingInNavigationTransition(this));
}

void RootVC::viewDidDisappear()
{
    Log::logView(KWLoggerViewState::didDissapear, typeid(RootVC));
    Log::log(DebugLogLevel::defaultLevel, u"🚀 SDK closed"_s);
}

} // namespace kivo
