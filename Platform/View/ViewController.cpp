/*
 * Loads a controller's view on demand and moves a tree of controllers through four phases of
 * appearance. Each begin or end method checks the present phase, then hands its callback and
 * itself to a common step, which tells this controller first and repeats the call on its direct
 * children. The tree is QObject parentage, so destroying a parent destroys its children.
 */
#include "Platform/View/ViewController.h"

#include "Platform/View/View.h"

namespace kivo {

ViewController::~ViewController()
{
    // The pointer is null if a parent widget has already destroyed the view, and deleting null
    // does nothing.
    delete m_view.data();
}

QWidget* ViewController::view()
{
    if (!m_hasLoadedView) {
        // Set before loading, so that a call to view() from viewDidLoad does not load again. It
        // stays set, so a view that was destroyed is not replaced.
        m_hasLoadedView = true;
        m_view = loadView();
        viewDidLoad();
    }
    return m_view;
}

QWidget* ViewController::loadView()
{
    return new View;
}

ViewController* ViewController::parentController() const
{
    return qobject_cast<ViewController*>(parent());
}

std::vector<ViewController*> ViewController::childControllers() const
{
    const auto controllers = findChildren<ViewController*>(Qt::FindDirectChildrenOnly);
    return {controllers.begin(), controllers.end()};
}

void ViewController::addChild(ViewController* child)
{
    child->setParent(this);
    if (!forwardsAppearanceToChildren() || !isOnScreen())
        return;

    const QPointer guard(child);
    // Read before the child's callbacks can change it. If this controller is still appearing, the
    // child gets only the first half now, and the second when endAppearance passes down the tree.
    const bool hasAppeared = m_phase == Phase::appeared;
    child->beginAppearance();
    if (guard && hasAppeared)
        child->endAppearance();
}

void ViewController::beginAppearance()
{
    if (view() && !isOnScreen())
        enter(Phase::appearing, &ViewController::viewWillAppear, &ViewController::beginAppearance);
}

void ViewController::endAppearance()
{
    if (m_phase == Phase::appearing)
        enter(Phase::appeared, &ViewController::viewDidAppear, &ViewController::endAppearance);
}

void ViewController::beginDisappearance()
{
    // This also holds while still appearing, so an interrupted appearance goes to disappearing
    // without viewDidAppear.
    if (isOnScreen())
        enter(Phase::disappearing, &ViewController::viewWillDisappear, &ViewController::beginDisappearance);
}

void ViewController::endDisappearance()
{
    if (m_phase == Phase::disappearing)
        enter(Phase::disappeared, &ViewController::viewDidDisappear, &ViewController::endDisappearance);
}

void ViewController::enter(Phase phase, Step callback, Step childStep)
{
    // Any callback may close the screen, which destroys controllers or moves them on to another phase.
    const QPointer guard(this);
    m_phase = phase;
    (this->*callback)();
    if (!guard || !forwardsAppearanceToChildren())
        return;

    const auto controllers = childControllers();
    // Guarded copies survive a callback that deletes a sibling. If a child's callback moves this
    // controller to another phase, the remaining children are spared the outdated step.
    for (const auto& child : std::vector<QPointer<ViewController>>(controllers.begin(), controllers.end())) {
        if (guard && child && m_phase == phase)
            (child->*childStep)();
    }
}

} // namespace kivo
