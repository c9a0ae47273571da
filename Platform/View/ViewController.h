#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace kivo {

/// Owns one view, makes it when it is first needed, and learns when it comes and goes.
class ViewController : public QObject {
    Q_OBJECT

public:
    ViewController() = default;
    ~ViewController() override;

    /// Loads the view at the first call. Null only after the view was destroyed along with a widget above it.
    QWidget* view();
    bool isViewLoaded() const { return m_view != nullptr; }

    /// True from `viewWillAppear` until `viewWillDisappear`.
    bool isOnScreen() const { return m_phase == Phase::appearing || m_phase == Phase::appeared; }

    ViewController* parentController() const;
    std::vector<ViewController*> childControllers() const;

    /// Owns `child` from now on and passes appearance on to it, at once if this controller is on screen.
    /// Placing the child's view is up to the caller.
    void addChild(ViewController* child);

    /// A container calls these around the transition that shows or hides the view. A call that does not fit
    /// the present phase is ignored, so every callback runs once per appearance.
    void beginAppearance();
    void endAppearance();
    void beginDisappearance();
    void endDisappearance();

protected:
    /// An empty `View` by default.
    virtual QWidget* loadView();

    virtual void viewDidLoad() {}
    virtual void viewWillAppear() {}
    virtual void viewDidAppear() {}
    virtual void viewWillDisappear() {}
    virtual void viewDidDisappear() {}

    /// A container that shows only some of its children answers false and makes the calls itself.
    virtual bool forwardsAppearanceToChildren() const { return true; }

private:
    enum class Phase { disappeared, appearing, appeared, disappearing };
    using Step = void (ViewController::*)();

    void enter(Phase phase, Step callback, Step childStep);

    QPointer<QWidget> m_view;
    bool m_hasLoadedView = false;
    Phase m_phase = Phase::disappeared;
};

} // namespace kivo
