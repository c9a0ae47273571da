#pragma once

#include "KivoSdk/Core/SDKManager.h"
#include "KivoSdk/Presentation/ContentNC.h"

#include <functional>
#include <memory>
#include <vector>

namespace kivo {

class CoverPresentationController;
class SDKRouteMap;

/// The invisible screen that lies over the host's window for the whole payment and presents the sheets. It
/// opens authorisation when it appears, and closes the payment when the host's window or view goes.
class RootVC final : public ViewController, public PaymentSurface {
    Q_OBJECT

public:
    RootVC(std::shared_ptr<SDKManager> sdkManager, std::shared_ptr<SDKRouteMap> routeMap);
    ~RootVC() override;

    /// The root screen of the open payment, if any.
    static RootVC* of(const SDKManager& sdkManager);

    /// Appears in the window of `hostView`, or without one in a window of its own over the application's.
    /// False when that window is not on the screen.
    [[nodiscard]] bool show(QWidget* hostView);

    /// Slides a new sheet up, over any that is there.
    void present(std::unique_ptr<ContentVC> firstScreen);

    /// Slides a sheet away and destroys it. The payment goes on; if it ends meanwhile, `completion` is
    /// dropped.
    void dismiss(const ContentNC* sheet, std::function<void()> completion = {});

    /// The sheet in front that is not leaving.
    ContentNC* topSheet() const;

    void takeDown(std::function<void()> completion) override;
    void takeDownAtOnce() override;

protected:
    void viewDidLoad() override;
    void viewDidAppear() override;
    void viewDidDisappear() override;
    bool forwardsAppearanceToChildren() const override { return false; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void watch(QWidget* hostWindow, QWidget* hostView);
    void finishTakingDown();

    std::shared_ptr<SDKManager> m_sdkManager;
    std::shared_ptr<SDKRouteMap> m_routeMap;
    std::unique_ptr<QWidget> m_ownWindow;
    QPointer<QWidget> m_hostWindow;
    QPointer<QWidget> m_hostFocus;
    std::vector<std::unique_ptr<CoverPresentationController>> m_presentations;
    std::function<void()> m_takeDownCompletion;
};

} // namespace kivo
