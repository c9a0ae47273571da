/*
 * Draws the cards list under the amount and keeps no cards itself: each `reloadCards` takes the
 * amount, the state of the back button and both groups from the presenter and makes all rows anew.
 * The first reload comes from the presenter within `viewDidLoad`, so the widgets have to be made
 * before the presenter is called there.
 */
#include "KivoSdk/Modules/Cards/CardsVC.h"

#include "KivoSdk/DesignSystem/ContentTableView.h"
#include "KivoSdk/DesignSystem/DefaultButton.h"
#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/Resources/L10n.h"
#include "Platform/View/Opacity.h"
#include "Platform/View/Placement.h"
#include "Platform/View/StackView.h"

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace kivo {

namespace {

constexpr int sectionHeaderHeight = 54;
constexpr auto reloadDuration = 300ms;

QWidget* makeNotEnoughtHeader()
{
    auto* header = new Label({.font = Fonts::textMedium12,
                              .color = Asset::Palette::grayPrimary,
                              .alignment = Qt::AlignHCenter,
                              .lines = 0},
                             u"На этих картах не хватает денег"_s);
    // The table's row spacing above and below the label makes up the rest of the section height.
    // Were the spacing 4, the label would be 54 - 2 * 4 = 46 high.
    header->setFixedHeight(sectionHeaderHeight - 2 * CardCell::rowSpacing);
    return header;
}

} // namespace

CardsVC::CardsVC(std::shared_ptr<CardsPresenter> presenter, std::shared_ptr<AnalyticsManager> analytics)
    : ContentVC(AnlyticsViewName::ListCardView, std::move(analytics))
    , m_presenter(std::move(presenter))
{
}

void CardsVC::viewDidLoad()
{
    ContentVC::viewDidLoad();

    m_titleLabel = new Label(
        {.font = Fonts::textMedium15, .color = Asset::Palette::grayPrimary, .alignment = Qt::AlignHCenter},
        L10n::Cards::title());
    m_costLabel = new Label({.font = Fonts::textSemibold30, .alignment = Qt::AlignHCenter});
    m_tableView = new ContentTableView(CardCell::rowSpacing, CardCell::listInsets);
    m_backButton = new DefaultButton(DefaultButtonAppearance::clear, L10n::Otp::backButtonTitle(),
                                     [this] { m_presenter->back(); });

    auto* heading = new StackView(Qt::Vertical, 4, {m_titleLabel, m_costLabel});
    place(heading, view()).top(40).sides(16);
    place(m_tableView, view()).below(heading, 20).sides();
    place(m_backButton, view()).below(m_tableView, 10).sides(16).bottom();

    m_presenter->viewDidLoad(this);
}

void CardsVC::reloadCards()
{
    const auto amount = m_presenter->amountText();
    // Without an amount there is nothing to put a title over, so both labels are hidden.
    m_costLabel->setText(amount.value_or(QString()));
    m_costLabel->setVisible(amount.has_value());
    m_titleLabel->setVisible(amount.has_value());
    m_backButton->setEnabled(m_presenter->canGoBack());

    m_tableView->setRows(makeRows());
    // Rows set while the table is not visible appear at once; a later change fades in from
    // nothing, over 300 ms.
    if (m_tableView->isVisible()) {
        setOpacity(m_tableView, 0);
        fade(m_tableView, 1, {.duration = reloadDuration});
    }
}

std::vector<QWidget*> CardsVC::makeRows()
{
    std::vector<QWidget*> rows;
    const auto addCell = [&](const PaymentTool& card) {
        auto* cell = new CardCell;
        cell->configure(m_presenter->cellModel(card));
        rows.push_back(cell);
        return cell;
    };

    // The action keeps its own copy of the card, because the loop's reference leads into a vector
    // that the presenter clears on its next update.
    for (const auto& card : m_presenter->enoughtCards())
        addCell(card)->addAction([this, card] { m_presenter->didSelectCard(card); });
    // The header is left out when no card would follow it.
    if (!m_presenter->notEnoughtCards().empty())
        rows.push_back(makeNotEnoughtHeader());
    for (const auto& card : m_presenter->notEnoughtCards()) {
        auto* cell = addCell(card);
        // A card that falls short does not reach `didSelectCard`; a tap only shakes its cell, so
        // the presenter is given payable cards only.
        cell->addAction([cell] { cell->shake(); });
    }
    return rows;
}

} // namespace kivo
