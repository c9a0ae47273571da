/*
 * Lays out an alert from its presenter's model: texts, animation, session id label and a column of
 * buttons. The view decides nothing about answers; taps go to the presenter, which is told of the
 * loaded view once the layout stands. A failure differs in background, order, animation size and
 * delay.
 */
#include "KivoSdk/Presentation/Alert/AlertVC.h"

#include "KivoSdk/DesignSystem/AnimationView.h"
#include "KivoSdk/DesignSystem/BonusesView.h"
#include "KivoSdk/Presentation/LocalSessionIdLabel.h"
#include "Platform/View/Placement.h"
#include "Platform/View/StackView.h"

using namespace std::chrono_literals;

namespace kivo {

namespace {

constexpr QSize successAnimationSize(180, 140);
constexpr QSize failureAnimationSize(250, 150);
constexpr int margin = 16;
constexpr int wideGap = 25;

} // namespace

AlertVC::AlertVC(std::shared_ptr<AlertPresenter> presenter, std::shared_ptr<AnalyticsManager> analytics)
    : ContentVC(AnlyticsViewName::StatusView, std::move(analytics))
    , m_presenter(std::move(presenter))
{
}

ImageAsset AlertVC::backgroundImage() const
{
    return m_presenter->model().isFailure() ? Asset::Image::errorBackground : Asset::Image::background;
}

void AlertVC::viewDidLoad()
{
    ContentVC::viewDidLoad();

    // The buttons are placed first because the content's lower edge is set relative to them. The
    // content's top and side margins are 2 * 16 = 32, twice those of the buttons.
    auto* content = makeContent();
    auto* buttons = makeButtons();
    place(buttons, view()).sides(margin).bottom(margin);
    place(content, view()).top(2 * margin).sides(2 * margin).above(buttons, margin);

    // Comes last because it starts the presenter's timed work.
    m_presenter->viewDidLoad(this);
}

QWidget* AlertVC::makeContent()
{
    auto* content = new StackView(Qt::Vertical, 8);
    // This stretch and the one at the end share the spare height, which keeps the content centred
    // vertically.
    content->box()->addStretch();
    if (m_presenter->model().isFailure()) {
        content->add(makeTexts());
        content->add(makeAnimation(), Qt::AlignHCenter);
    } else {
        content->add(makeAnimation(), Qt::AlignHCenter);
        content->add(makeTexts());
        // The box already puts its own spacing between items, so only the difference is added:
        // with a spacing of 8 that is 25 - 8 = 17, for a gap of 25.
        content->box()->addSpacing(wideGap - content->box()->spacing());
    }
    content->add(makeLocalSessionIdLabel(m_presenter->localSessionId()));
    content->box()->addStretch();
    return content;
}

QWidget* AlertVC::makeTexts() const
{
    const auto& model = m_presenter->model();
    auto* texts = new StackView(Qt::Vertical, 8);
    texts->add(
        new Label({.font = Fonts::textSemibold24, .alignment = Qt::AlignHCenter, .lines = 0}, model.title));
    texts->add(new Label({.font = Fonts::textMedium13,
                          .color = Asset::Palette::grayPrimary,
                          .alignment = Qt::AlignHCenter,
                          .lines = 0},
                         model.subtite));

    // Absent and empty bonuses are treated alike: neither the extra gap nor the bonuses view is
    // added.
    if (model.bonuses && !model.bonuses->isEmpty()) {
        texts->box()->addSpacing(wideGap - texts->box()->spacing());
        texts->add(new BonusesView(*model.bonuses), Qt::AlignHCenter);
    }
    return texts;
}

QWidget* AlertVC::makeAnimation()
{
    const auto& model = m_presenter->model();
    auto* animation = new AnimationView(model.animationName());
    animation->setFixedSize(model.isFailure() ? failureAnimationSize : successAnimationSize);

    const auto delay = model.isFailure() ? 750ms : 250ms;
    // Serves as a timer: with no duration and an empty step, all that remains is the delay and
    // then the closing callback, which plays the animation once.
    animate(
        animation, {.duration = 0ms, .delay = delay}, [](double) {},
        [animation] { animation->play(AnimationView::Playback::once); });
    return animation;
}

QWidget* AlertVC::makeButtons() const
{
    auto* buttons = new StackView(Qt::Vertical, 2);
    // Each handler keeps its own copy of the button's model, which didTap needs to choose the
    // answer.
    for (const auto& button : m_presenter->model().buttons)
        buttons->add(
            new DefaultButton(button.type, button.title, [this, button] { m_presenter->didTap(button); }));
    return buttons;
}

} // namespace kivo
