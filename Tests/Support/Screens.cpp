/*
 * Switches the application's palette between light and dark, captures widgets in both, and shows a
 * bare panel for controls to stand on.
 */
#include "Tests/Support/Screens.h"

#include "Tests/Support/Awaiting.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kivo::test {

void setHostAppearance(Appearance appearance)
{
    const QColor window =
        appearance == Appearance::dark ? QColor(0x2B, 0x2D, 0x30) : QColor(0xEF, 0xEF, 0xEF);
    // Given a button and a window colour, QPalette works out the others, such as the text's.
    QApplication::setPalette(QPalette(window, window));
    // Lets the widgets take in the new palette before the caller looks at them.
    drainEvents();
}

void saveScreenshots(QWidget* widget, const QString& name)
{
    const auto folder = qEnvironmentVariable("KIVO_SCREENSHOTS");
    if (folder.isEmpty())
        return;

    QDir().mkpath(folder);
    // Copied before the loop, which replaces the palette of the whole application.
    const auto palette = QApplication::palette();
    for (const auto& [appearance, suffix] :
         {std::pair(Appearance::light, u"light"_s), {Appearance::dark, u"dark"_s}}) {
        setHostAppearance(appearance);
        EXPECT_TRUE(widget->grab().save(u"%1/%2.%3.png"_s.arg(folder, name, suffix)));
    }
    QApplication::setPalette(palette);
}

Stage::Stage(QSize size)
    : PanelView(Asset::Palette::grayDisabled)
{
    setFixedSize(size);
    show();
    activateWindow();
    drainEvents();
}

} // namespace kivo::test
