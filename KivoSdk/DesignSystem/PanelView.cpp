/*
 * Fills the widget's rectangle with one rounded colour, then strokes the border over it if its
 * width is above 0; colours are looked up for the widget at each paint.
 */
#include "KivoSdk/DesignSystem/PanelView.h"

#include "KivoSdk/DesignSystem/Painting.h"

namespace kivo {

PanelView::PanelView(ColorAsset color, double cornerRadius)
    : m_color(color)
    , m_cornerRadius(cornerRadius)
{
}

void PanelView::setBorder(ColorAsset color, double width)
{
    m_borderColor = color;
    m_borderWidth = width;
    update();
}

void PanelView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    fillRounded(painter, rect(), m_cornerRadius, m_color.color(this));
    if (m_borderWidth > 0)
        strokeRounded(painter, rect(), m_cornerRadius, m_borderColor.color(this), m_borderWidth);
}

} // namespace kivo
