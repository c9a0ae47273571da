#pragma once

#include "KivoSdk/Presentation/ContentVC.h"
#include "Platform/View/Animation.h"

#include <QFlags>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace kivo {

class RootVC;
class SheetView;

/// The stack of screens in the sheet. It shows the top one, and cross-fades to another while its height
/// follows.
///
/// Pushes and pops that come during a switch wait for their turn, so they take effect in the order of the
/// calls.
class ContentNC final : public ViewController {
    Q_OBJECT

public:
    /// The reasons for which the sheet takes no input. Each is set and lifted by itself.
    enum class Lock { sliding = 1, switching = 2, screen = 4, paying = 8 };

    explicit ContentNC(std::unique_ptr<ContentVC> root);
    ~ContentNC() override;

    /// The root screen that presents this sheet.
    RootVC* rootVC() const;

    /// The screen that shows, or that the sheet is switching to.
    ContentVC* topScreen() const;
    const std::vector<ContentVC*>& viewControllers() const { return m_stack; }

    void push(std::unique_ptr<ContentVC> screen);

    /// Removes `screen` and all above it. The first screen stays. `completion` runs afterwards in any case,
    /// unless the sheet has gone.
    void pop(ContentVC* screen, std::function<void()> completion = {});

    void setLocked(Lock lock, bool isLocked);
    bool isLocked() const { return m_locks.toInt() != 0; }

    /// Sizes the sheet for a window of `screenHeight`. What exceeds `maximum` scrolls.
    void setFrame(QSize maximum, int screenHeight);

Q_SIGNALS:
    /// The view has a new size, and must be put back on the window's lower edge.
    void resized();

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;
    void viewWillDisappear() override;
    void viewDidDisappear() override;
    bool forwardsAppearanceToChildren() const override { return false; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    void enqueue(std::function<void()> change);
    void applyNextChange();
    void add(ContentVC* screen);
    void switchFrom(ContentVC* oldScreen, std::function<void()> completion);
    void layOut();
    int heightFor(ContentVC* screen) const;
    QWidget* pageOf(ContentVC* screen) const;

    SheetView* m_sheet = nullptr;
    std::vector<ContentVC*> m_stack;
    std::deque<std::function<void()>> m_changes;
    QFlags<Lock> m_locks;
    QPointer<QWidget> m_focusBeforeLock;
    QSize m_maximumSize;
    int m_screenHeight = 0;

    Animation m_switch;
    ContentVC* m_oldScreen = nullptr;
    /// How far the height has come from the old screen's to the new one's.
    double m_heightProgress = 1;
};

} // namespace kivo
