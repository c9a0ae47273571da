#include "KivoSdk/Modules/SeamlessSpreading/SeamlessSpreadingVC.h"

#include "KivoSdk/DesignSystem/DefaultButton.h"
#include "KivoSdk/DesignSystem/ImageView.h"
#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/Resources/L10n.h"
#include "Platform/View/Placement.h"
#include "Platform/View/StackView.h"

namespace kivo {

SeamlessSpreadingVC::SeamlessSpreadingVC(std::shared_ptr<SeamlessSpreadingPresenter> presenter,
                                         std::shared_ptr<AnalyticsManager> analytics)
    : ContentVC(AnlyticsViewName::SeamlessSpreadingView, std::move(analytics), ReportedEvents::appeared)
    , m_presenter(std::move(presenter))
{
}

void SeamlessSpreadingVC::viewDidLoad()
{
    ContentVC::viewDidLoad();

    auto* closeButton =
        new ActionButton({}, L10n::Alert::buttonCloseTitle(), [this] { m_presenter->close(); });
    auto* cross = new ImageView(Asset::Image::closeButton);
    cross->setTint(Asset::Palette::grayPrimary);
    place(cross, closeButton).pinEdges();

    const auto name = m_presenter->name();
    auto* texts = new StackView(Qt::Vertical, 12);
    texts->add(new Label({.font = Fonts::textSemibold24, .alignment = Qt::AlignHCenter, .lines = 0},
                         name.value_or(QString())));
    texts->add(new Label({.font = Fonts::textMedium13,
                          .color = Asset::Palette::grayPrimary,
                          .alignment = Qt::AlignHCenter,
                          .lines = 0},
                         m_presenter->subtitle()));
    auto* content = new View;
    place(texts, content).sides(16).center(KWAxis::y).pin(KWEdge::top, 0, Relation::greaterThanOrEqual);

    auto* buttons = new StackView(Qt::Vertical);
    buttons->add(new DefaultButton(DefaultButtonAppearance::full,
                                   name ? L10n::Auth::seamlessButtonLoginText(*name) : QString(),
                                   [this] { m_presenter->login(); }));
    buttons->add(new DefaultButton(DefaultButtonAppearance::clear, L10n::Auth::seamlessButtonChangeUserText(),
                                   [this] { m_presenter->changeUser(); }));

    place(content, view()).top().sides();
    place(closeButton, view()).top(10).left(16).size(36, 36);
    place(buttons, view()).below(content).sides(16).height(2 * DefaultButton::standardHeight).bottom();

    m_presenter->viewDidLoad(this);
}

} // namespace kivo
