/*
 * Runs one alert's behaviour: it plays the sound, closes an alert that has no buttons, and turns a
 * tap into the single answer that the alert's opener awaits. AlertVC starts it through viewDidLoad
 * and passes taps to didTap.
 */
#include "KivoSdk/Presentation/Alert/AlertPresenter.h"

#include "KivoSdk/Presentation/Alert/AlertVC.h"
#include "KivoSdk/Resources/SdkBundle.h"
#include "Platform/Async/Delay.h"
#include "Platform/Sound/Sound.h"

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace kivo {

namespace {

constexpr auto feedbackDelay = 250ms;
/// Nothing on an alert without buttons could answer it.
constexpr auto selfClosingDelay = 4250ms;

} // namespace

AlertPresenter::AlertPresenter(AlertViewModel model, QString localSessionId, Answer<AlertResult> answer,
                               std::shared_ptr<SDKManager> sdkManager)
    : m_model(std::move(model))
    , m_localSessionId(std::move(localSessionId))
    , m_answer(std::move(answer))
    , m_sdkManager(std::move(sdkManager))
{
}

void AlertPresenter::viewDidLoad(AlertVC* view)
{
    m_view = view;
    // shared_from_this() needs a shared_ptr to own the presenter already, so this cannot move into
    // the constructor.
    startTask(shared_from_this(), &AlertPresenter::giveFeedback);
    if (m_model.buttons.empty())
        startTask(shared_from_this(), &AlertPresenter::closeByItself);
}

Task<> AlertPresenter::giveFeedback()
{
    co_await sleepFor(feedbackDelay);
    // A sound missing from the bundle is skipped silently.
    if (const auto sound = sdkBundle().resource(u"Sounds/"_s + m_model.sound()))
        playSound(*sound);
}

Task<> AlertPresenter::closeByItself()
{
    co_await sleepFor(selfClosingDelay);
    m_answer(AlertResult::cancel);
}

void AlertPresenter::didTap(const AlertButtonModel& button)
{
    if (std::exchange(m_wasTapped, true))
        return;

    // Both conditions count: an approving button on an alert that is no failure falls through and
    // answers cancel.
    if (m_model.isFailure() && button.neededResult == AlertResult::approve) {
        // The callback holds its own copy of the answer, so it does not depend on the presenter
        // still existing once the view has left.
        m_view->leave([answer = m_answer] { answer(AlertResult::approve); });
        return;
    }

    // The answer goes out before the SDK is asked to close, so the waiting caller has its result
    // first.
    m_answer(AlertResult::cancel);
    if (button.action == AlertButtonModel::Action::closeSdk)
        m_sdkManager->closeSdkAfterAnswer();
}

} // namespace kivo
