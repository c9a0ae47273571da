#include "KivoSdk/DesignSystem/BlockPaymentFeatureCell.h"
#include "KivoSdk/DesignSystem/CardCell.h"
#include "KivoSdk/DesignSystem/CompactCollectionView.h"
#include "KivoSdk/DesignSystem/ContentTableView.h"
#include "KivoSdk/DesignSystem/DefaultButton.h"
#include "KivoSdk/DesignSystem/DefaultSwitch.h"
#include "KivoSdk/DesignSystem/RemoteImageView.h"
#include "Platform/View/Focus.h"
#include "Platform/View/PanGesture.h"
#include "Tests/DesignSystem/KitTest.h"

#include <QTcpServer>
#include <QTcpSocket>

using namespace Qt::StringLiterals;
using testing::ElementsAre;

namespace kivo::test {

class ListsTest : public KitTest {
protected:
    std::vector<QWidget*> makeRows(int count)
    {
        std::vector<QWidget*> rows;
        for (int index = 0; index < count; ++index) {
            rows.push_back(new DefaultButton(DefaultButtonAppearance::full, u"Row %1"_s.arg(index),
                                             [this, index] { chosen.push_back(index); }));
        }
        return rows;
    }

    std::vector<int> chosen;
};

TEST_F(ListsTest, ATableFollowsItsRowsUpToItsShareOfTheWindow)
{
    auto* table = add(new ContentTableView);
    table->setRows(makeRows(3));
    drainEvents();
    EXPECT_EQ(table->height(), 180);

    table->setRows(makeRows(20));
    customer.click(u"Row 19"_s);
    EXPECT_EQ(table->height(), 490);
    EXPECT_THAT(chosen, ElementsAre(19));

    stage.setFixedHeight(400);
    drainEvents();
    EXPECT_EQ(table->height(), 280);
}

TEST_F(ListsTest, ADragScrollsWithoutChoosingAndAtTheTopIsLeftToTheSheet)
{
    std::vector<int> swipes;
    new PanGesture(&stage, Qt::Vertical,
                   {.moved = [](int) {}, .ended = [&](int by) { swipes.push_back(by); }});
    auto* table = add(new ContentTableView);
    table->setRows(makeRows(20));

    customer.drag(u"Row 3"_s, {0, 50});
    customer.drag(u"Row 3"_s, {0, -100});
    customer.drag(u"Row 3"_s, {0, 20});

    EXPECT_THAT(swipes, ElementsAre(50));
    EXPECT_EQ(table->widget()->y(), -80);
    EXPECT_THAT(chosen, testing::IsEmpty());
}

TEST_F(ListsTest, TheFocusReachesRowsThatCameLateWhereTheirTableStands)
{
    auto* table = add(new ContentTableView);
    add(new DefaultButton(DefaultButtonAppearance::clear, u"Back"_s, [&] { chosen.push_back(-1); }));
    const auto rows = makeRows(3);
    rows[1]->setEnabled(false);
    table->setRows(rows);

    using enum FocusDirection;
    for (const auto direction : {forward, forward, forward, forward, backward}) {
        moveFocusWithin(&stage, direction);
        customer.press(Qt::Key_Return);
    }
    EXPECT_THAT(chosen, ElementsAre(0, 2, -1, 0, -1));
}

TEST_F(ListsTest, APagedRowComesToRestOnAPageByDragOrKey)
{
    auto* pages = add(new CompactCollectionView(CompactCollectionView::Scrolling::paging));
    pages->setCells(makeRows(3));
    std::vector<int> turns;
    QObject::connect(pages, &CompactCollectionView::currentPageChanged,
                     [&](int page) { turns.push_back(page); });

    customer.drag(u"Row 0"_s, {-60, 0});
    drainEvents();
    EXPECT_EQ(pages->widget()->x(), -pages->width());
    EXPECT_EQ(pages->height(), 60);

    for (const auto key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}) {
        pages->setFocus();
        customer.press(key);
        drainEvents();
    }
    EXPECT_THAT(turns, ElementsAre(1, 2, 1));
}

TEST_F(ListsTest, APagedRowGivenCellsWhileHiddenShowsOneOfThem)
{
    auto* screen = add(new View);
    auto* pages = new CompactCollectionView(CompactCollectionView::Scrolling::paging);
    place(pages, screen).pinEdges();
    pages->setCells(makeRows(1));
    drainEvents();
    // As under a screen that is pushed over it.
    screen->hide();
    pages->setCells(makeRows(3));
    drainEvents();
    screen->show();
    drainEvents();

    int inView = 0;
    for (const auto* row : pages->widget()->findChildren<DefaultButton*>())
        inView += row->visibleRegion().isEmpty() ? 0 : 1;
    EXPECT_EQ(inView, 1);
    EXPECT_EQ(pages->widget()->width(), 3 * pages->width());
}

TEST_F(ListsTest, ACellShowsNothingOfTheModelBefore)
{
    auto* feature = add(new BlockPaymentFeatureCell);
    feature->configure({.title = u"Plain"_s});
    drainEvents();
    const auto fresh = feature->grab().toImage();
    feature->configure(
        {.iconView = Asset::Image::tavro, .subTitle = u"More"_s, .switchSettings = {{true, true}}});
    feature->configure({.title = u"Plain"_s});
    drainEvents();
    EXPECT_EQ(feature->grab().toImage(), fresh);

    auto* card = add(new CardCell);
    card->configure({.bonuses = u"150"_s});
    EXPECT_TRUE(customer.sees(u"+150"_s));
    card->configure({.bonuses = u"150"_s, .isEnoughtMoney = false});
    EXPECT_FALSE(customer.sees(u"+150"_s));
}

TEST_F(ListsTest, AFeaturesSwitchAsksTheOwnerAndShowsOnlyWhatItSays)
{
    auto* feature = add(new BlockPaymentFeatureCell);
    feature->addAction([&] { chosen.push_back(0); });
    const auto* control = feature->findChild<DefaultSwitch*>();

    for (const bool isInteractive : {false, true}) {
        feature->configure({.title = u"Points"_s, .switchSettings = {{true, isInteractive}}});
        drainEvents();
        customer.clickAt(control, control->rect().center());
        EXPECT_TRUE(control->isChecked());
    }
    EXPECT_EQ(chosen.size(), 2U);
}

TEST_F(ListsTest, TheEndOfAnEarlierDownloadDoesNotReplaceALaterImage)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, [&] { server.nextPendingConnection()->abort(); });
    const auto url = u"https://127.0.0.1:%1/card.png"_s.arg(server.serverPort());

    auto* reused = add(new RemoteImageView);
    auto* waiting = add(new RemoteImageView);
    reused->setImageFrom(url, Asset::Image::stockCard);
    waiting->setImageFrom(url, Asset::Image::stockCard);
    reused->setImage(Asset::Image::tavro);
    EXPECT_TRUE(waiting->isShimmering());

    ASSERT_TRUE(waitUntil([&] { return !waiting->isShimmering(); }));
    drainEvents();
    EXPECT_EQ(waiting->image(), Asset::Image::stockCard);
    EXPECT_EQ(reused->image(), Asset::Image::tavro);
}

} // namespace kivo::test
