#include "KivoSdk/DesignSystem/InsertTextField.h"

using namespace Qt::StringLiterals;

namespace kivo {

InsertTextField::InsertTextField(Font font, ColorAsset color)
    : m_font(font)
    , m_color(color)
{
    setFrame(false);
    setFont(font);
    setLayoutDirection(Qt::LeftToRight);
    // The menu would come in the host's language and in half of our style. The shortcuts all work.
    setContextMenuPolicy(Qt::NoContextMenu);
    restyle();
}

void InsertTextField::setTextColor(ColorAsset color)
{
    m_color = color;
    restyle();
}

void InsertTextField::showEvent(QShowEvent* event)
{
    restyle();
    QLineEdit::showEvent(event);
}

void InsertTextField::paintEvent(QPaintEvent* event)
{
    if (appearanceOf(this) != m_styledFor)
        QMetaObject::invokeMethod(this, &InsertTextField::restyle, Qt::QueuedConnection);
    QLineEdit::paintEvent(event);
}

/// Qt draws this widget, and only a style sheet of its own outranks one of the host's.
void InsertTextField::restyle()
{
    m_styledFor = appearanceOf(this);
    const QFont font = m_font;
    const auto sheet = u"background: transparent; border: none; margin: 0; padding: 0; color: %1;"
                       " selection-color: %2; selection-background-color: %3;"
                       " font-family: '%4'; font-style: normal; font-size: %5px; font-weight: %6;"_s
                           .arg(m_color.color(this).name(), Asset::Palette::whiteAlways.color(this).name(),
                                Asset::Palette::greenPrimary.color(this).name(), font.family())
                           .arg(m_font.size)
                           .arg(static_cast<int>(font.weight()));
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

} // namespace kivo
