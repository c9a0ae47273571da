/*
 * Feeds application states to `AppState` through Qt's own signal and records the order of the
 * signals it sends on.
 */
#include "Platform/AppState/AppState.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

namespace kivo::test {

namespace {

TEST(AppState, TellsLosingTheFocusFromGoingToTheBackground)
{
    auto& state = AppState::instance();
    // A known start, since the instance is shared and may hold another state.
    state.setState(Qt::ApplicationActive);

    std::string story;
    const QObject listener;
    QObject::connect(&state, &AppState::willResignActive, &listener, [&] { story += "resign "; });
    QObject::connect(&state, &AppState::didEnterBackground, &listener, [&] { story += "background "; });
    QObject::connect(&state, &AppState::willEnterForeground, &listener, [&] { story += "foreground "; });
    QObject::connect(&state, &AppState::didBecomeActive, &listener, [&] { story += "active "; });

    // Inactive gives "resign" and Active "active"; the repeated Active gives nothing. Hidden gives
    // "resign background", Suspended adds nothing, and the last Active gives "foreground active".
    for (const auto next : {Qt::ApplicationInactive, Qt::ApplicationActive, Qt::ApplicationActive,
                            Qt::ApplicationHidden, Qt::ApplicationSuspended, Qt::ApplicationActive})
        Q_EMIT qGuiApp->applicationStateChanged(next);

    EXPECT_EQ(story, "resign active resign background foreground active ");
}

} // namespace

} // namespace kivo::test
