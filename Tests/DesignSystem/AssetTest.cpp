/*
 * Checks that the kit's assets reach the screen and the ear as intended: palette colours, nested
 * opacity, fonts, animations and sounds. The widget tests compare screenshots or single pixels, so
 * they judge what is painted and not what a property claims. The palette and sound tests work on
 * the assets directly and need no widget.
 */
#include "KivoSdk/DesignSystem/AnimationView.h"
#include "KivoSdk/DesignSystem/ImageView.h"
#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/Resources/SdkBundle.h"
#include "Platform/Sound/Sound.h"
#include "Platform/View/Opacity.h"
#include "Tests/DesignSystem/KitTest.h"

#include <QApplication>
#include <QFontInfo>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace kivo::test {

using AssetTest = KitTest;

TEST_F(AssetTest, ColoursFollowTheHostLiveExceptWhereTheyAreForced)
{
    auto* following = add(new PanelView(Asset::Palette::white));
    auto* forced = add(new PanelView(Asset::Palette::white));
    // The panels have no content, so a fixed height gives each one a centre pixel to sample.
    following->setFixedHeight(20);
    forced->setFixedHeight(20);
    forceAppearance(forced, Appearance::light);

    // Changed only after both panels exist, so the first one has to repaint itself.
    setHostAppearance(Appearance::dark);
    const auto screen = customer.screenshot();
    // Lightness runs from 0 to 255, so the colour named white must fall into the darkest quarter
    // here.
    EXPECT_LT(screen.pixelColor(following->geometry().center()).lightness(), 64);
    EXPECT_EQ(screen.pixelColor(forced->geometry().center()), Qt::white);
    // Puts the appearance back for later tests. The checks above are EXPECT and not ASSERT, so a
    // failed one does not skip this line.
    setHostAppearance(Appearance::light);
}

namespace {

/// The ratio by which WCAG measures how well a text stands out from its background.
double contrast(const QColor& text, const QColor& background)
{
    // Relative luminance: each channel is first made linear, so that 0.5 becomes about 0.214, and
    // then weighted. The weights add up to 1, which gives 0 for black and 1 for white.
    const auto luminance = [](const QColor& color) {
        const auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF())
               + 0.0722 * linear(color.blueF());
    };
    // The list form returns values: the pair form would hold references to the two temporaries.
    const auto [darker, lighter] = std::minmax({luminance(text), luminance(background)});
    // The lighter colour is on top, so the order of the arguments does not matter and the result
    // is at least 1. Black on white gives 1.05 / 0.05 = 21.
    return (lighter + 0.05) / (darker + 0.05);
}

} // namespace

TEST(Palette, EveryTextStandsOutFromWhatItIsDrawnOn)
{
    using namespace Asset::Palette;
    // Pairs each text colour with the backgrounds it is checked against. A new combination is
    // tested only once it is listed here.
    const std::pair<ColorAsset, std::vector<ColorAsset>> texts[] = {
        {blackPrimory, {white, grayDisabled, secondGrayDisabled}},
        {grayPrimary, {white, grayDisabled, secondGrayDisabled}},
        {greenText, {white, grayDisabled}},
        {orange, {white, grayDisabled}},
        {red, {white, grayDisabled}},
        {whiteAlways, {greenPrimary}},
        {white, {mainBlack}},
    };
    for (const auto appearance : {Appearance::light, Appearance::dark}) {
        for (const auto& [text, backgrounds] : texts) {
            for (const auto& background : backgrounds)
                EXPECT_GE(contrast(text.color(appearance), background.color(appearance)), 4.5)
                    << text.name.toString().toStdString() << " on "
                    << background.name.toString().toStdString()
                    << (appearance == Appearance::dark ? " in the dark" : "");
        }
    }
}

TEST_F(AssetTest, FadesNestAndMultiply)
{
    auto* outer = add(new View);
    auto* inner = new PanelView(Asset::Palette::mainBlack);
    place(inner, outer).pinEdges().height(20);
    setOpacity(outer, 0.5);
    setOpacity(inner, 0.5);
    drainEvents();

    // Two fades of 0.5 leave a quarter of the panel and three quarters of the background. With
    // reds of 240 behind and 40 in the panel that is (720 + 40) / 4 = 190, while a single fade
    // would give 140. The tolerance of 3 allows for rounding.
    const int expected =
        (3 * Asset::Palette::grayDisabled.color(inner).red() + Asset::Palette::mainBlack.color(inner).red())
        / 4;
    EXPECT_NEAR(customer.screenshot().pixelColor(outer->geometry().center()).red(), expected, 3);
}

TEST_F(AssetTest, WhatTheBundleLacksDrawsNothing)
{
    // The image, font, colour and animation added below all have names that the bundle lacks. None
    // may throw or change a single pixel of this picture.
    const auto empty = customer.screenshot();
    add(new ImageView({u"Image/missing"}))->setFixedHeight(20);
    add(new Label({.font = {{u"Fonts/missing.otf", QFont::Normal}, 15}, .color = {u"Palette/missing"}},
                  u"x"_s));
    add(new AnimationView(u"Missing"_s))->play(AnimationView::Playback::loop);

    EXPECT_EQ(customer.screenshot(), empty);
}

TEST_F(AssetTest, FacesComeFromTheBundleAndLeaveTheHostsFontAlone)
{
    const auto hostFont = QApplication::font();
    FontFamily::registerAllCustomFonts();

    for (const auto& face : FontFamily::allCustomFonts) {
        // QFontInfo describes the font that Qt really picked, so a silent fallback to another
        // family or weight shows up here.
        const QFontInfo info(face.font(17));
        EXPECT_TRUE(info.family().startsWith(u"Inter"));
        EXPECT_EQ(info.weight(), face.weight);
    }
    EXPECT_EQ(QApplication::font(), hostFont);
}

TEST_F(AssetTest, AnAnimationPlayedOnceMovesAndThenStands)
{
    // From here time moves only through advance, so both pictures are taken at known moments.
    Clock::instance().freeze();
    Clock::instance().setAnimationScale(1);
    auto* animation = add(new AnimationView(u"Success"_s));
    const auto first = customer.screenshot();

    animation->play(AnimationView::Playback::once);
    // Long enough for the animation to finish. It is never told to stop, so isPlaying has to turn
    // false by itself.
    Clock::instance().advance(5s);
    EXPECT_NE(customer.screenshot(), first);
    EXPECT_FALSE(animation->isPlaying());
}

TEST(Sound, TheBundlesSoundsDecodeAndRubbishDoesNot)
{
    for (const auto& name : {u"poz"_s, u"neg"_s, u"progress"_s}) {
        const auto sound = Sound::decode(sdkBundle().resource(u"Sounds/%1.mp3"_s.arg(name)).value());
        ASSERT_TRUE(sound);
        // The samples of all channels are counted together, so the bound is half a second of
        // sound: 44,100 samples for stereo at 44,100 Hz.
        EXPECT_GT(sound->samples.size(), static_cast<std::size_t>(sound->sampleRate * sound->channels / 2));
    }
    // Undecodable data gives an empty result and not an exception.
    EXPECT_FALSE(Sound::decode("no sound"));
}

} // namespace kivo::test
