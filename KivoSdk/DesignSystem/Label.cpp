/*
 * Lays out and paints plain text through `TextBlock`, with two lazy caches: the unwrapped size
 * behind the size hints, and the block wrapped to the present width, which painting uses. A change
 * of text or style goes through `textDidChange`, which drops both caches and asks for a new layout
 * and paint. A change of colour only repaints, since it moves nothing.
 */
#include "KivoSdk/DesignSystem/Label.h"

namespace kivo {

namespace {
constexpr QMargins defaultPadding(10, 0, 10, 0);
}

Label::Label(const LabelStyle& style, const QString& text)
{
    setAccessibleRole(QAccessible::StaticText);
    setLabelStyle(style);
    // While this constructor runs, the virtual call inside reaches `Label::textDidChange`, not a
    // subclass's override.
    setText(text);
}

void Label::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    textDidChange();
}

void Label::setLabelStyle(const LabelStyle& style)
{
    m_style = style;
    auto policy = sizePolicy();
    // Any value but 1 lets the text wrap, so the layout has to ask `heightForWidth`.
    policy.setHeightForWidth(style.lines != 1);
    setSizePolicy(policy);
    textDidChange();
}

void Label::setTextColor(ColorAsset color)
{
    if (color == m_style.color)
        return;
    m_style.color = color;
    update();
}

QSize Label::sizeHint() const
{
    if (!m_naturalSize)
        m_naturalSize = TextBlock(m_text, blockStyle()).size();
    return m_naturalSize->grownBy(contentsMargins());
}

QSize Label::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

int Label::heightForWidth(int width) const
{
    // The hint includes the margins: text 80 wide with 10 at each side fits unwrapped from a width
    // of 100, and the cached height serves.
    if (width >= sizeHint().width())
        return sizeHint().height();

    const auto margins = contentsMargins();
    const TextBlock wrapped(m_text, blockStyle(), width - margins.left() - margins.right());
    return wrapped.size().grownBy(margins).height();
}

const TextBlock& Label::block() const
{
    // A resize or new margins change the width without a call of `textDidChange`, so the width is
    // checked here too.
    if (!m_block || m_blockWidth != contentsRect().width()) {
        m_blockWidth = contentsRect().width();
        m_block.emplace(m_text, blockStyle(), m_blockWidth);
    }
    return *m_block;
}

QPoint Label::blockOrigin() const
{
    // Text taller than the label leaves a spare of 0 and starts at the top. With a height of 40
    // and text of 18 the spare is 22, and centred text starts 11 down.
    const int spare = std::max(0, contentsRect().height() - block().size().height());
    const int offset = m_style.alignment.testFlag(Qt::AlignTop)      ? 0
                       : m_style.alignment.testFlag(Qt::AlignBottom) ? spare
                                                                     : spare / 2;
    return contentsRect().topLeft() + QPoint(0, offset);
}

void Label::textDidChange()
{
    m_naturalSize.reset();
    m_block.reset();
    updateGeometry();
    update();
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    block().paint(painter, blockOrigin(), m_style.color.color(this), formats());
}

TextBlock::Style Label::blockStyle() const
{
    QFont font = m_style.font;
    if (m_style.kern != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, m_style.kern);
    return {font, m_style.alignment, m_style.lines, m_style.lineHeightMultiple, m_style.elision};
}

PaddingLabel::PaddingLabel(const LabelStyle& style, const QString& text)
    : Label(style, text)
{
    setContentsMargins(defaultPadding);
}

} // namespace kivo
