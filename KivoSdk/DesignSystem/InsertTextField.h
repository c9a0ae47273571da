#pragma once

#include "KivoSdk/DesignSystem/Asset.h"
#include "KivoSdk/DesignSystem/Fonts.h"

#include <QLineEdit>

namespace kivo {

/// A bare line of editable text in the SDK's font and colours. `setTextMargins` gives it a padding.
class InsertTextField : public QLineEdit {
    Q_OBJECT

public:
    explicit InsertTextField(Font font = Fonts::textMedium15,
                             ColorAsset color = Asset::Palette::blackPrimory);

    void setTextColor(ColorAsset color);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();

    Font m_font;
    ColorAsset m_color;
    Appearance m_styledFor = Appearance::light;
};

} // namespace kivo
