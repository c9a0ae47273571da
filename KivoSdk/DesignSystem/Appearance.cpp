/*
 * Decides between light and dark: the nearest forced value, from the widget upwards through its
 * parents, wins over the window's palette.
 */
#include "KivoSdk/DesignSystem/Appearance.h"

#include <QGuiApplication>
#include <QVariant>

namespace kivo {

namespace {
constexpr auto forcedAppearance = "kivoAppearance";
}

Appearance appearanceOf(const QWidget* widget)
{
    for (const auto* ancestor = widget; ancestor; ancestor = ancestor->parentWidget()) {
        if (const auto forced = ancestor->property(forcedAppearance); forced.isValid())
            return static_cast<Appearance>(forced.toInt());
    }

    const auto palette = widget ? widget->window()->palette() : QGuiApplication::palette();
    const auto background = palette.color(QPalette::Active, QPalette::Window);
    // A clear background says nothing about lightness, so the text colour decides then: light text
    // implies a dark surface.
    const bool isDark = background.alpha() > 0
                            ? background.lightnessF() < 0.5F
                            : palette.color(QPalette::Active, QPalette::WindowText).lightnessF() > 0.5F;
    return isDark ? Appearance::dark : Appearance::light;
}

void forceAppearance(QWidget* widget, Appearance appearance)
{
    widget->setProperty(forcedAppearance, static_cast<int>(appearance));
    // Setting a property does not repaint a widget by itself.
    widget->update();
}

} // namespace kivo
