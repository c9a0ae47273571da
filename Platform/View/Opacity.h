#pragma once

#include "Platform/View/Animation.h"

#include <QWidget>

namespace kivo {

double opacity(const QWidget* widget);

/// Applies to the widget and all that is in it, and ends a fade. An opaque widget pays nothing for this.
/// A transparent widget keeps its place and still takes clicks and keys.
void setOpacity(QWidget* widget, double opacity);

/// Goes on from the present opacity. A fade that was running is dropped together with its completion.
void fade(QWidget* widget, double targetOpacity, const Animation::Timing& timing = {},
          Animation::Completion completion = {});

} // namespace kivo
