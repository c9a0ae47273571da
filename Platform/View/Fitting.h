#pragma once

#include <QWidget>

namespace kivo {

/// The height that the content of `widget` needs at `width`. It counts changes that Qt's layouts have not
/// caught up with yet, so it is right for a widget that is hidden or was changed in this turn.
int fittingHeight(QWidget* widget, int width);

} // namespace kivo
