#pragma once

#include "KivoSdk/DesignSystem/Asset.h"
#include "Platform/View/View.h"

namespace kivo {

/// A plate of one colour: a card, a bar, a divider.
class PanelView : public View {
    Q_OBJECT

public:
    explicit PanelView(ColorAsset color = Asset::Palette::clear, double cornerRadius = 0);

    void setBorder(ColorAsset color, double width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorAsset m_color;
    double m_cornerRadius;
    ColorAsset m_borderColor;
    double m_borderWidth = 0;
};

} // namespace kivo
