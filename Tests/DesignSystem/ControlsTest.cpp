/*
 * Lets a simulated customer click, tab, type, paste and drag on the kit's controls and checks what
 * they report and show. Callbacks append to one list of events that grows through a test, so an
 * expectation names everything reported since the start or the last clear. Controls are mostly
 * addressed by the text a customer would find them by. The badge and the link parser are tested
 * without a widget.
 */
#include "KivoSdk/DesignSystem/CheckView.h"
#include "KivoSdk/DesignSystem/DefaultButton.h"
#include "KivoSdk/DesignSystem/DefaultTextField.h"
#include "KivoSdk/DesignSystem/LoadingView.h"
#include "KivoSdk/DesignSystem/Painting.h"
#include "KivoSdk/DesignSystem/SmsCodeView.h"
#include "KivoSdk/DesignSystem/SwipableView.h"
#include "Platform/View/Opacity.h"
#include "Tests/DesignSystem/KitTest.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace kivo::test {

class ControlsTest : public KitTest {
protected:
    // The button reports its own title when it is activated. It has no parent yet, so the caller
    // has to add or place it.
    DefaultButton* makeButton(const QString& title)
    {
        return new DefaultButton(DefaultButtonAppearance::full, title,
                                 [this, title] { events.append(title); });
    }

    QStringList events;
    // The name by which the customer finds the input, shared by the code field and the plain text
    // field.
    const QString codeField = u"Код-подтверждение"_s;
};

TEST_F(ControlsTest, AButtonAnswersMouseAndKeysAndShowsItsRingOnlyToTheKeyboard)
{
    auto* pay = add(makeButton(u"Pay"_s));
    add(makeButton(u"Cancel"_s));
    const auto resting = pay->grab().toImage();

    customer.click(u"Pay"_s);
    // A click elsewhere on the stage must add no event, and after it the button has to look as it
    // did at rest, with no ring left by the mouse.
    customer.clickAt(&stage, {5, 600});
    EXPECT_EQ(pay->grab().toImage(), resting);

    customer.tabTo(u"Cancel"_s);
    customer.press(Qt::Key_Space);
    customer.tabTo(u"Pay"_s);
    customer.press(Qt::Key_Return);
    // This time the focus came by Tab, so the ring has to be visible.
    EXPECT_NE(pay->grab().toImage(), resting);
    EXPECT_THAT(events, ElementsAre(u"Pay"_s, u"Cancel"_s, u"Pay"_s));
}

TEST_F(ControlsTest, EveryStandardButtonHasTheSameCornersWhateverAScreenAsks)
{
    auto* plain = add(makeButton(u"Pay"_s));
    auto* asked = add(makeButton(u"Pay"_s));
    asked->setCornerRadius(12);

    // Both buttons carry the same title, so the radius is the only thing that could make the
    // pictures differ.
    EXPECT_EQ(asked->grab().toImage(), plain->grab().toImage());
}

TEST(Badge, IsOneEvenPlateOfAPaleColour)
{
    QImage image(80, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The colour is translucent, so an area painted twice would be darker. One coat of black at 20
    // of 255 turns white into about 235, a second into about 217.
    fillBadge(painter, image.rect(), QColor(0, 0, 0, 20));
    painter.end();

    // Inside its sharp corner as in the middle and far from it.
    const auto plate = image.pixel(60, 30);
    EXPECT_NE(plate, QColor(Qt::white).rgb());
    EXPECT_EQ(image.pixel(10, 10), plate);
    EXPECT_EQ(image.pixel(40, 20), plate);
}

TEST_F(ControlsTest, TheCustomerCannotClickWhatIsDisabledOrCoveredAndSaysWhatIsThere)
{
    add(makeButton(u"Disabled"_s))->setEnabled(false);
    auto* covered = add(makeButton(u"Covered"_s));
    auto* cover = new View(&stage);
    // The cover is created later than the button and so lies above it, at the same place. A child
    // added to a visible parent stays hidden until show is called.
    cover->setGeometry(covered->geometry());
    cover->show();
    // The clicks below cannot succeed, so a short patience keeps the test from waiting long for
    // them.
    customer.setPatience(100ms);

    EXPECT_FALSE(customer.canClick(u"Disabled"_s));
    // The click on one button fails with a message that lists another, so the failure describes
    // the screen and not only the target.
    EXPECT_THAT([&] { customer.click(u"Covered"_s); }, testing::ThrowsMessage<sandbox::CustomerStuck>(
                                                           testing::HasSubstr("“Disabled” (out of reach)")));
}

TEST_F(ControlsTest, ALoadingViewBlocksInputAndLeavesEachControlItsOwnState)
{
    auto* screen = add(new View);
    auto *pay = makeButton(u"Pay"_s), *other = makeButton(u"Other"_s);
    auto* grabber = new Label({}, u"Grabber"_s);
    place(new StackView(Qt::Vertical, 0, {pay, other}), screen).pinEdges();
    place(grabber, screen).top().left();
    // Exempts the grabber: it remains among the visible texts below, while both buttons disappear
    // from them.
    keepVisibleWhileLoading(grabber);
    customer.tabTo(u"Pay"_s);

    showLoading(screen, u"First"_s);
    // A second call replaces the text of the first and does not stack, so the one hideLoading
    // below ends both.
    showLoading(screen, u"Second"_s);
    customer.waitFor(u"Second"_s);
    EXPECT_THAT(customer.visibleTexts(), ElementsAre(u"Grabber"_s, u"Загрузка"_s, u"Second"_s));
    // Pay had the focus when loading began. Neither the key nor the click may reach it now.
    customer.press(Qt::Key_Return);
    customer.clickAt(pay, pay->rect().center());
    // Changed while the loading view is up. Hiding it must not simply enable everything, so this
    // button has to stay disabled.
    other->setEnabled(false);
    EXPECT_THAT(events, testing::IsEmpty());

    hideLoading(screen);
    // No Tab comes before this key, so the focus must be back on Pay.
    customer.press(Qt::Key_Return);
    EXPECT_THAT(events, ElementsAre(u"Pay"_s));
    EXPECT_FALSE(other->isEnabled());
    customer.waitUntilGone(u"Second"_s);

    showLoading(screen);
    // Destroys the screen while it is loading, which has to work without hideLoading being called
    // first.
    delete screen;
}

TEST_F(ControlsTest, TheCodeFieldStopsTypingAtFiveAndTakesAPasteAsItComes)
{
    auto* field = add(new SmsCodeView);
    int changes = 0;
    field->textFieldDidChangeAction = [&] { ++changes; };
    field->fullCodeDidEnter = [&](const QString& code) { events.append(code); };

    customer.type(codeField, u"12"_s);
    // Home would put the cursor in front, and the next digit would make "312". The field keeps
    // typing at the end, so it shows "123".
    customer.press(Qt::Key_Home);
    customer.type(u"3"_s);
    EXPECT_EQ(field->shownCode(), u"123"_s);
    EXPECT_EQ(field->digitColor(), Asset::Palette::blackPrimory);

    // A paste that overruns the places is taken, and shows and reports nothing until deleting makes it fit.
    customer.type(u"4"_s);
    customer.paste(codeField, u"5x"_s);
    EXPECT_EQ(field->text(), u"12345x"_s);
    EXPECT_EQ(field->shownCode(), u"1234"_s);
    EXPECT_THAT(events, IsEmpty());
    // Removing the x leaves five characters, and only now is the first full code reported.
    customer.press(Qt::Key_Backspace);
    EXPECT_EQ(field->shownCode(), u"12345"_s);

    // With five, typing stops and deleting goes on; a letter is taken like a digit.
    customer.type(u"6"_s);
    customer.press(Qt::Key_Backspace);
    customer.type(u"a"_s);
    EXPECT_THAT(events, ElementsAre(u"12345"_s, u"1234a"_s));

    const int changesBefore = changes;
    // Clearing from code sets the colour but does not count as an edit, so the change action stays
    // quiet.
    field->clear(Asset::Palette::red);
    EXPECT_EQ(changes, changesBefore);
    customer.paste(codeField, u"987654"_s);
    // The field already holds six characters, more than its five places, so it refuses this paste.
    // Since nothing shown has changed since the clear, the places stay empty and the colour stays
    // red.
    customer.paste(codeField, u"55555"_s);
    EXPECT_EQ(field->text(), u"987654"_s);
    EXPECT_EQ(field->shownCode(), QString());
    EXPECT_EQ(field->digitColor(), Asset::Palette::red);
    EXPECT_THAT(events, ElementsAre(u"12345"_s, u"1234a"_s));
}

TEST_F(ControlsTest, TheTextFieldKeepsToItsLengthAndDropsItsErrorAtAnEdit)
{
    auto* field = add(new DefaultTextField(3));
    field->textEndEdited = [&](const QString& text) { events.append(text); };
    field->showError(u"Wrong"_s);

    // The fourth letter exceeds the length of 3 and is dropped, so the last report is "abc".
    customer.type(codeField, u"abcd"_s);
    EXPECT_EQ(events.last(), u"abc"_s);
    EXPECT_FALSE(customer.sees(u"Wrong"_s));

    events.clear();
    // A field that is destroyed must not report its text as a last edit, because the receiver may
    // be going away too.
    delete field;
    EXPECT_THAT(events, testing::IsEmpty());
}

TEST(LinkedText, TakesTheMarkupOutAndKeepsEveryAddressWhole)
{
    // The number in each link is where its text begins once the markup is out. In the second case
    // "it" also stands at 0, but the links begin at 4 and 7, so positions cannot come from
    // searching for the text. An unclosed tag loses its markup and keeps its address as plain
    // text, and a link without text disappears.
    const std::vector<std::pair<QString, LinkedText>> cases{
        {u"See <url=https://a.example/?x=1&y=2>terms</url>."_s,
         {u"See terms."_s, {{u"https://a.example/?x=1&y=2"_s, u"terms"_s, 4}}}},
        {u"it: <url=a>it</url> <url=b>it</url>"_s,
         {u"it: it it"_s, {{u"a"_s, u"it"_s, 4}, {u"b"_s, u"it"_s, 7}}}},
        {u"x <url=a>open"_s, {u"x aopen"_s}},
        {u"<url=a></url><url</url>"_s, {}},
    };
    for (const auto& [markup, expected] : cases) {
        const auto parsed = LinkedText::parse(markup);
        EXPECT_EQ(parsed.text, expected.text);
        EXPECT_EQ(parsed.links, expected.links) << markup.toStdString();
    }
}

TEST_F(ControlsTest, ALinkIsHitWhereItIsDrawn)
{
    auto* label = add(new LinkLabel);
    label->setLinkedText(u"<url=first>Terms</url> and <url=second>rates</url>"_s);
    label->linkTapped = [&](const QString& link, const QString&) { events.append(link); };
    drainEvents();

    // The centre lies on neither link, so this click must report nothing. The next one, near the
    // left edge, hits the first link.
    customer.clickAt(label, label->rect().center());
    customer.clickAt(label, {10, 8});
    customer.tabTo(u"rates"_s);
    customer.press(Qt::Key_Return);
    EXPECT_THAT(events, ElementsAre(u"first"_s, u"second"_s));

    // Plain text replaces the links as well, so the old one must no longer be clickable.
    label->setText(u"Terms only"_s);
    EXPECT_FALSE(customer.canClick(u"rates"_s));
}

TEST_F(ControlsTest, TheCheckBoxTakesClicksAroundItButNotThoseOfItsLinks)
{
    auto* check = add(new CheckView);
    check->setLinkedText(u"<url=terms>Terms</url> accepted"_s);
    check->checkTapped = [&](bool isSelected) { events.append(isSelected ? u"on"_s : u"off"_s); };
    check->titleLabel()->linkTapped = [&](const QString& link, const QString&) { events.append(link); };

    customer.click(u"Terms accepted"_s);
    // Column 44 still belongs to the box and toggles it, while column 45 does not. At half height
    // the same column 44 lies on the link, which takes the click and leaves the box alone. The
    // first event is "off", so the box starts out selected.
    customer.clickAt(check, {44, 2});
    customer.clickAt(check, {45, 2});
    customer.clickAt(check, {44, check->height() / 2});
    EXPECT_THAT(events, ElementsAre(u"off"_s, u"on"_s, u"terms"_s));
}

TEST_F(ControlsTest, AShortSwipeSpringsBackAndALongOneDismisses)
{
    auto* hint = add(new SwipableView);
    place(makeButton(u"Hint"_s), hint).pinEdges();
    hint->viewDismissAction = [&] { events.append(u"dismissed"_s); };

    // A drag of 100 is too short and the hint returns to its resting x of 16. One of 190, here to
    // the other side, dismisses it.
    customer.drag(u"Hint"_s, {100, 0});
    customer.find(u"Hint"_s);
    EXPECT_EQ(hint->x(), 16);
    customer.drag(u"Hint"_s, {-190, 0});
    EXPECT_THAT(events, ElementsAre(u"dismissed"_s));
    // Dismissing fades the view out but does not delete it, so the pointer is still valid here.
    EXPECT_EQ(opacity(hint), 0);
}

TEST_F(ControlsTest, ALabelWrapsUpToItsLinesAndIsReadOutAsText)
{
    const auto text = u"word "_s.repeated(60);
    // By default a label takes one line, however long its text is, so this height is the unit for
    // the checks below.
    const int line = add(new Label({}, text))->height();
    EXPECT_EQ(add(new Label({.lines = 2}, text))->height(), 2 * line);
    // Zero lines means no limit, and the 300 characters then need more than five lines.
    auto* unlimited = add(new Label({.lines = 0}, text));
    EXPECT_GT(unlimited->height(), 5 * line);

    const auto* accessible = QAccessible::queryAccessibleInterface(unlimited);
    EXPECT_EQ(accessible->role(), QAccessible::StaticText);
    EXPECT_EQ(accessible->text(QAccessible::Name), text);
}

} // namespace kivo::test
