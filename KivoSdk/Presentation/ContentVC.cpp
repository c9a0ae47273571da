/*
 * Connects a screen to the sheet that holds it and records its life cycle. Locking and leaving are
 * passed on to the parent sheet, while the callbacks write to the log and, as far as the chosen
 * reporting allows, to analytics.
 */
#include "KivoSdk/Presentation/ContentVC.h"

#include "KivoSdk/Logging/Log.h"
#include "KivoSdk/Presentation/ContentNC.h"

#include <utility>

namespace kivo {

ContentVC::ContentVC(AnlyticsViewName analyticsName, std::shared_ptr<AnalyticsManager> analytics,
                     ReportedEvents reportedEvents)
    : m_analyticsName(analyticsName)
    , m_analytics(std::move(analytics))
    , m_reportedEvents(reportedEvents)
{
}

ContentVC::~ContentVC()
{
    Log::logObject(KWObjectState::stop, m_type);
}

ContentNC* ContentVC::contentNC() const
{
    return qobject_cast<ContentNC*>(parentController());
}

void ContentVC::showLoading(const QString& text, LoadingTransition transition)
{
    if (!LoadingView::of(view()))
        kivo::showLoading(view(), text, transition);
}

void ContentVC::hideLoading(LoadingTransition transition)
{
    kivo::hideLoading(view(), transition);
}

void ContentVC::setInteractionEnabled(bool isEnabled)
{
    if (auto* sheet = contentNC())
        sheet->setLocked(ContentNC::Lock::screen, !isEnabled);
}

void ContentVC::leave(std::function<void()> completion)
{
    if (std::exchange(m_isLeaving, true))
        return;
    // Outside a sheet there is nothing to leave, so the completion runs right away.
    if (auto* sheet = contentNC())
        sheet->pop(this, std::move(completion));
    else if (completion)
        completion();
}

void ContentVC::viewDidLoad()
{
    // Inside the constructor typeid would still name ContentVC, so the real type is stored here
    // for the destructor's log entry.
    m_type = typeid(*this);
    Log::logView(KWLoggerViewState::didLoad, m_type);
}

void ContentVC::viewDidAppear()
{
    Log::logView(KWLoggerViewState::didAppear, m_type);
    // The test also protects screens that report nothing, since they may have been given no
    // analytics object.
    if (m_reportedEvents != ReportedEvents::none)
        m_analytics->sendAppeared(m_analyticsName);
}

void ContentVC::viewDidDisappear()
{
    Log::logView(KWLoggerViewState::didDissapear, m_type);
    if (m_reportedEvents == ReportedEvents::appearedAndDisappeared)
        m_analytics->sendDisappeared(m_analyticsName);
}

} // namespace kivo
