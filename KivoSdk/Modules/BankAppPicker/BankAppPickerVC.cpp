#include "KivoSdk/Modules/BankAppPicker/BankAppPickerVC.h"

#include "KivoSdk/Core/UserDefault.h"
#include "KivoSdk/DesignSystem/ActionButton.h"
#include "KivoSdk/DesignSystem/ContentTableView.h"
#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/Modules/BankAppPicker/BankAppCell.h"
#include "KivoSdk/Resources/L10n.h"
#include "Platform/Bundle/Bundle.h"
#include "Platform/View/Opacity.h"
#include "Platform/View/Placement.h"

#include <QEvent>

using namespace std::chrono_literals;

namespace kivo {

namespace {
constexpr int margin = 16;
constexpr int tapsForBetaApps = 12;
} // namespace

BankAppPickerVC::BankAppPickerVC(std::shared_ptr<BankAppPickerPresenter> presenter,
                                 std::shared_ptr<AnalyticsManager> analytics)
    : ContentVC(AnlyticsViewName::BankAppView, std::move(analytics))
    , m_presenter(std::move(presenter))
{
}

void BankAppPickerVC::viewDidLoad()
{
    ContentVC::viewDidLoad();

    const auto texts = localizationDefault.value();
    auto* title = new Label({.font = Fonts::textMedium16, .alignment = Qt::AlignHCenter, .lines = 0},
                            texts ? texts->authTitle : QString());
    title->setMinimumHeight(56);
    title->installEventFilter(this);
    auto* subtitle = new Label({.font = Fonts::textMedium12,
                                .color = Asset::Palette::grayPrimary,
                                .alignment = Qt::AlignHCenter,
                                .lines = 0},
                               L10n::BankAppPicker::subtitle(Bundle::main().appName()));
    m_tableView = new ContentTableView(BankAppCell::rowSpacing);
    const auto closeTitle = L10n::BankAppPicker::close();
    auto* closeButton = new ActionButton({}, closeTitle, [this] { m_presenter->close(); });
    place(new Label({.font = Fonts::textSemibold16, .alignment = Qt::AlignHCenter}, closeTitle), closeButton)
        .pinEdges();

    place(title, view()).top(28).sides(margin);
    place(subtitle, view()).below(title).sides(margin);
    place(m_tableView, view()).below(subtitle, 20).sides(margin);
    place(closeButton, view())
        .below(m_tableView, BankAppCell::rowSpacing + 4)
        .sides(margin)
        .height(48)
        .bottom();

    m_presenter->viewDidLoad(this);
}

void BankAppPickerVC::reload()
{
    std::vector<QWidget*> rows;
    for (const auto& model : m_presenter->bankAppModels())
        rows.push_back(new BankAppCell(model, [this, row = rows.size()] { m_presenter->didSelect(row); }));
    m_tableView->setRows(rows);

    if (isOnScreen()) {
        setOpacity(m_tableView, 0.4);
        fade(m_tableView, 1, {.duration = 300ms});
    }
}

bool BankAppPickerVC::eventFilter(QObject* /*title*/, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && ++m_tapCounter % tapsForBetaApps == 0)
        m_presenter->toggleBetaApps();
    return false;
}

} // namespace kivo
