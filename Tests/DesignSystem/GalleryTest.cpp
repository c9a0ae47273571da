#include "KivoSdk/DesignSystem/BlockPaymentFeatureCell.h"
#include "KivoSdk/DesignSystem/CardCell.h"
#include "KivoSdk/DesignSystem/CheckView.h"
#include "KivoSdk/DesignSystem/ContentTableView.h"
#include "KivoSdk/DesignSystem/DefaultButton.h"
#include "KivoSdk/DesignSystem/DefaultSwitch.h"
#include "KivoSdk/DesignSystem/DefaultTextField.h"
#include "KivoSdk/DesignSystem/DotsAnimatedView.h"
#include "KivoSdk/DesignSystem/HintBannerView.h"
#include "KivoSdk/DesignSystem/LoadingView.h"
#include "KivoSdk/DesignSystem/PaymentButton.h"
#include "KivoSdk/DesignSystem/ProfileView.h"
#include "KivoSdk/DesignSystem/RemoteImageView.h"
#include "KivoSdk/DesignSystem/SmsCodeView.h"
#include "KivoSdk/DesignSystem/SquarePaymentFeatureCell.h"
#include "Tests/DesignSystem/KitTest.h"

#include <QApplication>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace kivo::test {

namespace {

QWidget* makeButtons()
{
    using enum DefaultButtonAppearance;
    auto* column = new StackView(Qt::Vertical, 8);
    for (const auto scheme : {full, clear, cancel, info, blackBack, orangeBack}) {
        auto* selected = new DefaultButton(scheme, u"Выбрана"_s);
        auto* disabled = new DefaultButton(scheme, u"Нельзя"_s);
        selected->setSelected(true);
        disabled->setEnabled(false);
        column->add(
            new StackView(Qt::Horizontal, 8, {new DefaultButton(scheme, u"Оплатить"_s), selected, disabled}));
    }
    return column;
}

QWidget* makeCards()
{
    std::vector<QWidget*> rows;
    for (const auto& model : std::initializer_list<CardCellModel>{
             {u"48 250 ₽"_s, u"Дебетовая •• 4417"_s, true, u"150"_s},
             {u"Очень длинное название зарплатной карты"_s, u"Зарплатная •• 9021"_s, false, u"75"_s},
             {.title = u"12 ₽"_s, .subtitle = u"Не хватает денег"_s, .isEnoughtMoney = false}}) {
        auto* cell = new CardCell;
        cell->configure(model);
        rows.push_back(cell);
    }
    auto* table = new ContentTableView(CardCell::rowSpacing);
    table->setRows(rows);
    return table;
}

class PaintCounter final : public QObject {
public:
    int paints = 0;

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

QWidget* makeTiles()
{
    auto* tiles = new StackView(Qt::Horizontal, 8);
    for (const auto& subtitle : {u"375 ₽ сейчас, остальное потом"_s, u"Без переплат"_s}) {
        auto* tile = new SquarePaymentFeatureCell;
        tile->configure({.iconView = Asset::Image::tavro,
                         .title = u"Оплата частями"_s,
                         .subTitle = subtitle,
                         .switchSettings = {{false, false}}});
        tile->setFixedWidth(*SquarePaymentFeatureCell::tileWidth(PaymentFeatureWidth::square, 390));
        tiles->add(tile);
    }
    return tiles;
}

} // namespace

/// Every control of the kit in one window.
class Gallery : public KitTest {
protected:
    Gallery()
    {
        stage.setFixedSize(390, 1800);
        add(new Label({.font = Fonts::textSemibold24, .alignment = Qt::AlignHCenter, .lines = 2},
                      u"Заголовок, которому тесно даже в двух строках этого окна и дальше"_s));
        add(makeButtons());
        add(makeCards());
        add(new BlockPaymentFeatureCell)
            ->configure({.iconView = Asset::Image::tavro,
                         .title = u"Списать бонусы"_s,
                         .subTitle = u"Доступно 1 200"_s,
                         .switchSettings = {{true, false}}});
        add(makeTiles());
        add(new CheckView)
            ->setLinkedText(u"Я принимаю <url=a>условия договора об оплате заказа частями</url> и "
                            u"<url=b>тарифы</url> банка"_s);
        add(new SmsCodeView, 100)->setText(u"123"_s);
        add(new DefaultTextField(8))->showError(u"Неверный код"_s);
        add(new HintBannerView(u"После выхода для оплаты понадобится снова войти через банк"_s));
        add(new PaymentButton([] {}))->setFixedHeight(DefaultButton::standardHeight);

        auto* row = add(new StackView(Qt::Horizontal, 16));
        auto* toggle = new DefaultSwitch;
        toggle->setAccessibleName(u"Бонусы"_s);
        row->add(toggle);
        row->add(picture);
        row->add(new DotsAnimatedView);
        row->add(new ActionButton(Asset::Image::closeButton, u"Закрыть"_s));
        row->add(new ProfileView(u"Анна К."_s, Asset::Image::user, {}));
        picture->setFixedSize(36, 36);
        picture->setCornerRadius(8);
        picture->setPicture(Asset::Image::female.pixmap({144, 144}, Appearance::light).toImage());

        auto* loadable = add(new Loadable);
        loadable->setFixedHeight(180);
        loadable->showLoading(u"Подождите"_s);
        drainEvents();
    }

    RemoteImageView* picture = new RemoteImageView;
};

TEST_F(Gallery, EveryControlHasANameAndARole)
{
    customer.tabTo(u"Оплатить"_s);
    customer.press(Qt::Key_Tab);
    picture->setImageFrom(u"https://127.0.0.1:1/card.png"_s, Asset::Image::stockCard);
    saveScreenshots(&stage, u"gallery"_s);
    ASSERT_TRUE(waitUntil([&] { return !picture->isShimmering(); }));
    // The narrowest phone, and the widest column that the sheet ever gives its screens.
    for (const int width : {320, 430}) {
        stage.setFixedWidth(width);
        drainEvents();
        saveScreenshots(&stage, u"gallery-%1"_s.arg(width));
    }
    stage.setFixedWidth(390);
    drainEvents();

    for (auto* widget : stage.findChildren<QWidget*>()) {
        if (!widget->isVisible() || (widget->focusPolicy() & Qt::TabFocus) == 0 || widget->focusProxy())
            continue;
        const auto* accessible = QAccessible::queryAccessibleInterface(widget);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << widget->metaObject()->className();
        EXPECT_THAT(accessible->role(),
                    testing::AnyOf(QAccessible::Button, QAccessible::CheckBox, QAccessible::EditableText));
    }
}

TEST_F(Gallery, LooksTheSameUnderAHostsStyleFontAndStyleSheet)
{
    const auto plain = customer.screenshot();

    QApplication::setStyle(u"windows"_s);
    QApplication::setFont(QFont(u"serif"_s, 30, QFont::Black, true));
    qApp->setStyleSheet(u"QWidget { background: yellow; color: red; font-size: 40px; }"
                        " QFrame, QLineEdit, QAbstractButton { border: 5px solid blue; padding: 9px; }"_s);
    drainEvents();
    saveScreenshots(&stage, u"gallery-styled-host"_s);

    EXPECT_TRUE(customer.screenshot() == plain);
    qApp->setStyleSheet({});
}

TEST_F(Gallery, DoesNotRepaintAtRest)
{
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    Clock::instance().advance(5s);
    drainEvents();
    EXPECT_EQ(counter.paints, 0);
}

} // namespace kivo::test
