#pragma once

#include "KivoSdk/DesignSystem/Appearance.h"
#include "KivoSdk/DesignSystem/PanelView.h"

#include <QString>

namespace kivo::test {

/// Gives the application a light or a dark palette, as a host's theme would.
void setHostAppearance(Appearance appearance);

/// When the variable KIVO_SCREENSHOTS names a folder, saves the widget there as "<name>.light.png" and
/// "<name>.dark.png". The host's palette is the same afterwards.
void saveScreenshots(QWidget* widget, const QString& name);

/// A shown, active window in the sheet's colour, for controls that are tested without the sheet.
class Stage final : public PanelView {
public:
    explicit Stage(QSize size = {390, 700});
};

} // namespace kivo::test
