/*
 * Turns a downward drag into movement of the sheet and decides on release whether it leaves or
 * springs back. Recent positions give the speed, and distance and speed together give the
 * decision. Closing is only announced through swipedAway(), so the receiver has to dismiss the
 * sheet.
 */
#include "KivoSdk/Presentation/CoverTransitionDriver.h"

#include "KivoSdk/Core/Feature.h"
#include "KivoSdk/Core/UserDefault.h"
#include "KivoSdk/Presentation/CoverView.h"
#include "Platform/View/PanGesture.h"

using namespace std::chrono_literals;

namespace kivo {

namespace {

/// A flick counts for as far as it would coast in this time.
constexpr std::chrono::duration<double> coastingTime = 500ms;

/// The speed is measured over the end of the drag, and never over so short a time that one step would be a
/// flick.
constexpr auto speedWindow = 100ms;

} // namespace

CoverTransitionDriver::CoverTransitionDriver(CoverPresentationController* presentation)
    : QObject(presentation)
    , m_presentation(presentation)
{
    // The lock is tested when a drag begins. One that is set during the drag is caught by
    // mayDismiss() on release.
    new PanGesture(
        presentation->sheet()->view(), Qt::Vertical,
        {
            .shouldBegin =
                [this](int distance) { return distance > 0 && !m_presentation->sheet()->isLocked(); },
            .began = [this] { m_recentSamples.clear(); },
            .moved = [this](int distance) { follow(distance); },
            .ended = [this](int distance) { release(distance); },
        });

    connect(presentation->cover(), &CoverView::escapePressed, this, [this] {
        if (mayDismiss())
            Q_EMIT swipedAway();
    });
}

bool CoverTransitionDriver::mayDismiss() const
{
    return !m_presentation->sheet()->isLocked()
           && toggleValue(featureToggleDefault.value(), Feature::swipeToDismissEnabled).value_or(false);
}

void CoverTransitionDriver::follow(int distance)
{
    const auto now = Clock::instance().now();
    m_recentSamples.push_back({now, distance});
    // The sample just added has an age of zero, so the loop stops before the queue is empty.
    while (now - m_recentSamples.front().time > speedWindow)
        m_recentSamples.pop_front();

    m_presentation->pullTo(double(distance) / std::max(m_presentation->sheet()->view()->height(), 1));
}

void CoverTransitionDriver::release(int distance)
{
    // Adds a last sample, so a sheet held still for longer than the window before the release has
    // a speed of 0.
    follow(distance);
    // For a sheet of 600, a drag of 100 at 500 per second projects to 350 and closes it. At 400
    // per second it reaches exactly 300, which is not enough.
    const double projectedDistance = distance + velocity() * coastingTime.count();
    if (mayDismiss() && projectedDistance > m_presentation->sheet()->view()->height() / 2.0)
        Q_EMIT swipedAway();
    else
        m_presentation->springBack();
}

double CoverTransitionDriver::velocity() const
{
    const int travel = m_recentSamples.back().distance - m_recentSamples.front().distance;
    // Divides by the full window even if the samples span less, so 20 pixels within 10 ms count as
    // 200 per second and not 2000.
    return travel / std::chrono::duration<double>(speedWindow).count();
}

} // namespace kivo
