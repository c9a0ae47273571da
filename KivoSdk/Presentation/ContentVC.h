#pragma once

#include "KivoSdk/Analytics/AnalyticsManager.h"
#include "KivoSdk/DesignSystem/Asset.h"
#include "KivoSdk/DesignSystem/LoadingView.h"
#include "Platform/View/ViewController.h"

#include <functional>
#include <memory>
#include <typeindex>

namespace kivo {

class ContentNC;

/// A full screen of the sheet. It logs its comings and goings and reports them to analytics, so an override
/// of a life-cycle callback calls this class's too.
class ContentVC : public ViewController {
    Q_OBJECT

public:
    /// The part of the window that most screens take.
    static constexpr double standardHeightShare = 0.7;

    enum class ReportedEvents { appearedAndDisappeared, appeared, none };

    ContentVC(AnlyticsViewName analyticsName, std::shared_ptr<AnalyticsManager> analytics,
              ReportedEvents reportedEvents = ReportedEvents::appearedAndDisappeared);
    ~ContentVC() override;

    AnlyticsViewName analyticsName() const { return m_analyticsName; }

    /// The sheet that holds this screen, also while other screens lie over it.
    ContentNC* contentNC() const;

    /// The least part of the window's height that the screen takes. With 0 its content alone decides.
    virtual double heightShare() const { return 0; }

    /// What the sheet shows behind this screen.
    virtual ImageAsset backgroundImage() const { return Asset::Image::background; }

    /// Hides the content behind a loading view, unless one is there already.
    void showLoading(const QString& text = {}, LoadingTransition transition = LoadingTransition::animated);
    void hideLoading(LoadingTransition transition = LoadingTransition::animated);

    /// Locks the whole sheet against clicks, keys and the swipe. A paying request does this by itself.
    void setInteractionEnabled(bool isEnabled);

    /// Takes this screen off the sheet, with any above it, and calls `completion` when it has left. The first
    /// call wins: a later one does nothing, and its completion is dropped.
    void leave(std::function<void()> completion = {});
    bool isLeaving() const { return m_isLeaving; }

protected:
    void viewDidLoad() override;
    void viewDidAppear() override;
    void viewDidDisappear() override;

private:
    AnlyticsViewName m_analyticsName;
    std::shared_ptr<AnalyticsManager> m_analytics;
    ReportedEvents m_reportedEvents;
    /// The destructor can no longer ask.
    std::type_index m_type = typeid(ContentVC);
    bool m_isLeaving = false;
};

} // namespace kivo
