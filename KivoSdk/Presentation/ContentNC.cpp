/*
 * Keeps a stack of screens in one sheet and turns each push or pop into a queued change. A change
 * edits the stack and starts a switch, in which the old page fades out, the height and the
 * background follow, and the new page fades in. The end of a switch starts the next change.
 * Changes wait until the sheet is on screen, has stopped sliding and has no switch running, and
 * input is locked from the moment one is queued until the queue has drained.
 */
#include "KivoSdk/Presentation/ContentNC.h"

#include "KivoSdk/Presentation/RootVC.h"
#include "KivoSdk/Presentation/SheetView.h"
#include "Platform/Async/NextTurn.h"
#include "Platform/View/Fitting.h"
#include "Platform/View/Opacity.h"
#include "Platform/View/ScrollView.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

using namespace std::chrono_literals;

namespace kivo {

namespace {

constexpr auto switchDuration = 750ms;

/// One of the three overlapping movements of a switch.
struct Phase {
    Clock::Duration start;
    Clock::Duration duration;

    // Maps the progress of the whole switch to the eased progress of this phase, so the switch
    // itself must run linearly. Halfway, at 375 ms, fadingOut is past its end and gives 1,
    // resizing is at 0.5 and gives 0.875, and fadingIn has yet to start and gives 0.
    double at(double switchProgress) const
    {
        const double own = (switchProgress * switchDuration - start) / duration;
        return QEasingCurve(QEasingCurve::OutCubic).valueForProgress(std::clamp(own, 0.0, 1.0));
    }
};

constexpr Phase fadingOut{0ms, 350ms};
constexpr Phase resizing{250ms, 250ms};
constexpr Phase fadingIn{500ms, 250ms};

} // namespace

ContentNC::ContentNC(std::unique_ptr<ContentVC> root)
{
    m_stack.push_back(root.get());
    addChild(root.release());
}

ContentNC::~ContentNC()
{
    // Screens go before their views, so that none of them is left with dangling widgets.
    qDeleteAll(childControllers());
}

RootVC* ContentNC::rootVC() const
{
    return qobject_cast<RootVC*>(parentController());
}

// The stack is never empty, because the constructor fills it and pop() searches from the second
// entry on.
ContentVC* ContentNC::topScreen() const
{
    return m_stack.back();
}

void ContentNC::push(std::unique_ptr<ContentVC> screen)
{
    // The sheet owns the screen from here on, so one whose turn never comes is still deleted by
    // the destructor.
    auto* newScreen = screen.release();
    addChild(newScreen);
    enqueue([this, newScreen] {
        auto* oldScreen = topScreen();
        m_stack.push_back(newScreen);
        add(newScreen);
        switchFrom(oldScreen, {});
    });
}

void ContentNC::pop(ContentVC* screen, std::function<void()> completion)
{
    // The screen is looked up only when its turn comes. If it was destroyed or popped by then, the
    // search finds nothing and just the completion runs.
    enqueue([this, screen = QPointer(screen), completion = std::move(completion)] {
        const auto first = std::find(m_stack.begin() + 1, m_stack.end(), screen.data());
        // Copies the leaving screens before they are erased from the stack. With A, B and C on it,
        // popping B removes B and C, and C fades over to A.
        const auto finish = [this, completion, removed = std::vector(first, m_stack.end())] {
            for (auto* gone : removed) {
                // The page holds the screen's view, so it is deleted only after the screen's own
                // destructor has run.
                connect(gone, &QObject::destroyed, pageOf(gone), &QObject::deleteLater);
                gone->deleteLater();
            }
            if (completion)
                completion();
        };
        if (first == m_stack.end()) {
            finish();
            return;
        }

        auto* oldScreen = topScreen();
        m_stack.erase(first, m_stack.end());
        switchFrom(oldScreen, finish);
    });
}

void ContentNC::setLocked(Lock lock, bool isLocked)
{
    const bool wasLocked = this->isLocked();
    m_locks.setFlag(lock, isLocked);
    // The shield and the focus change only between no lock and some lock. A second reason on top
    // of the first, or the lifting of one of two, just updates the flags.
    if (wasLocked == this->isLocked() || !m_sheet)
        return;

    if (isLocked)
        m_focusBeforeLock = m_sheet->focusWidget();
    m_sheet->setShielded(isLocked);
    // The remembered widget may have been deleted or hidden with its page in the meantime, and
    // then the focus is left alone.
    if (!isLocked && m_focusBeforeLock && m_focusBeforeLock->isVisible())
        m_focusBeforeLock->setFocus();
}

void ContentNC::setFrame(QSize maximum, int screenHeight)
{
    m_maximumSize = maximum;
    m_screenHeight = screenHeight;
    layOut();
}

QWidget* ContentNC::loadView()
{
    return m_sheet = new SheetView;
}

void ContentNC::viewDidLoad()
{
    add(topScreen());
    pageOf(topScreen())->show();
    m_sheet->setBackground({}, topScreen()->backgroundImage(), 1);
}

void ContentNC::viewWillAppear()
{
    topScreen()->beginAppearance();
}

void ContentNC::viewDidAppear()
{
    topScreen()->endAppearance();
    // Changes queued before the sheet was up were held back by the condition in applyNextChange(),
    // so they are picked up here.
    applyNextChange();
}

void ContentNC::viewWillDisappear()
{
    m_switch.stop();
    topScreen()->beginDisappearance();
}

void ContentNC::viewDidDisappear()
{
    // Goes to all children and not just the top one, so that the old screen of an interrupted
    // switch also gets its end.
    for (auto* screen : childControllers())
        screen->endDisappearance();
}

bool ContentNC::eventFilter(QObject* /*page*/, QEvent* event)
{
    // A page or its view asks for a new layout when its content changes, which may change the
    // sheet's height. The event still reaches the widget.
    if (event->type() == QEvent::LayoutRequest)
        layOut();
    return false;
}

void ContentNC::enqueue(std::function<void()> change)
{
    m_changes.push_back(std::move(change));
    // Locked at once, so that the second click of a double click finds nothing to press.
    setLocked(Lock::switching, true);
    // Runs after the caller has returned, so a screen can pop itself from its own handler. The
    // sheet may be gone by then, hence the guard.
    onNextTurn([self = QPointer(this)] {
        if (self)
            self->applyNextChange();
    });
}

void ContentNC::applyNextChange()
{
    // A change that starts a switch sets m_oldScreen and so ends the loop. A pop that finds no
    // screen does not, and the next change follows at once.
    while (isOnScreen() && !m_locks.testFlag(Lock::sliding) && !m_oldScreen && !m_changes.empty()) {
        const auto change = std::move(m_changes.front());
        m_changes.pop_front();
        change();
    }
    setLocked(Lock::switching, m_oldScreen || !m_changes.empty());
}

void ContentNC::add(ContentVC* screen)
{
    auto* page = new ScrollView(screen->view());
    m_sheet->addPage(page);
    page->installEventFilter(this);
    screen->view()->installEventFilter(this);
}

void ContentNC::switchFrom(ContentVC* oldScreen, std::function<void()> completion)
{
    auto* newScreen = topScreen();
    m_oldScreen = oldScreen;
    m_heightProgress = 0;
    // The lock of the screen that leaves must not strand the one that comes.
    setLocked(Lock::screen, false);

    oldScreen->beginDisappearance();
    newScreen->beginAppearance();
    // The new page is made transparent and given its place before it is shown, so it does not
    // flash up at a wrong size.
    setOpacity(pageOf(newScreen), 0);
    layOut();
    pageOf(newScreen)->show();

    const auto frame = [this, oldScreen, newScreen](double progress) {
        setOpacity(pageOf(oldScreen), 1 - fadingOut.at(progress));
        setOpacity(pageOf(newScreen), fadingIn.at(progress));
        m_sheet->setBackground(oldScreen->backgroundImage(), newScreen->backgroundImage(),
                               resizing.at(progress));
        if (std::exchange(m_heightProgress, resizing.at(progress)) != m_heightProgress)
            layOut();
    };
    m_switch.start({.duration = switchDuration, .easing = QEasingCurve::Linear}, frame,
                   [this, oldScreen, newScreen, completion = std::move(completion)] {
                       // From here the switch counts as over: layOut() measures the top screen
                       // alone, and applyNextChange() may go on.
                       m_oldScreen = nullptr;
                       pageOf(oldScreen)->hide();
                       setLocked(Lock::switching, !m_changes.empty());
                       oldScreen->endDisappearance();
                       newScreen->endAppearance();
                       if (completion)
                           completion();
                       applyNextChange();
                   });
}

void ContentNC::layOut()
{
    if (!view() || m_maximumSize.isEmpty())
        return;

    const int newHeight = heightFor(topScreen());
    const int oldHeight = m_oldScreen ? heightFor(m_oldScreen) : newHeight;
    // With an old height of 400, a new one of 600 and a progress of 0.5, the sheet is 500 high.
    // The old page then starts at 100 and the new one at -100, and both end at the same lower
    // edge.
    const int height = qRound(std::lerp(oldHeight, newHeight, m_heightProgress));

    // Each page keeps its own height and stands on the sheet's lower edge, so no content jumps.
    const auto standOnEdge = [&](ContentVC* screen, int ownHeight) {
        pageOf(screen)->setGeometry(0, height - ownHeight, m_maximumSize.width(),
                                    ownHeight - SheetView::bottomInset);
    };
    standOnEdge(topScreen(), newHeight);
    if (m_oldScreen)
        standOnEdge(m_oldScreen, oldHeight);

    if (const QSize size(m_maximumSize.width(), height); size != m_sheet->size()) {
        m_sheet->resize(size);
        Q_EMIT resized();
    }
}

int ContentNC::heightFor(ContentVC* screen) const
{
    const int content = fittingHeight(screen->view(), m_maximumSize.width()) + SheetView::bottomInset;
    // The share is a minimum and the maximum wins over both. For a window height of 800, a share
    // of 0.7 and a maximum of 784, content of 300 gives 560 and content of 900 gives 784.
    return std::min(std::max(content, qRound(screen->heightShare() * m_screenHeight)),
                    m_maximumSize.height());
}

QWidget* ContentNC::pageOf(ContentVC* screen) const
{
    // The view lies in the viewport of its page.
    return screen->view()->parentWidget()->parentWidget();
}

} // namespace kivo
