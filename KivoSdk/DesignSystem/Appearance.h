#pragma once

#include <QWidget>

namespace kivo {

enum class Appearance { light, dark };

/// Follows the palette of the widget's window. Ask while painting, and the widget changes with the host.
Appearance appearanceOf(const QWidget* widget);

/// Fixes the appearance of `widget` and of all that is in it, whatever the host's is.
void forceAppearance(QWidget* widget, Appearance appearance);

} // namespace kivo
