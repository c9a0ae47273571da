/*
 * Paints links in a colour of their own and takes clicks through child buttons laid over their
 * words. `setLinkedText` parses the markup and hands the bare text to `Label`, whose block then
 * tells where each link lies. The buttons are therefore placed again when the text, the style or
 * the size changes.
 */
#include "KivoSdk/DesignSystem/LinkLabel.h"

#include "KivoSdk/DesignSystem/ActionButton.h"

namespace kivo {

namespace {
constexpr int linkCornerRadius = 4;
constexpr QMargins linkMargins(3, 0, 3, 0);
} // namespace

LinkLabel::LinkLabel(const LabelStyle& style)
    : Label(style)
{
}

void LinkLabel::setLinkedText(const QString& markup, ColorAsset linkColor)
{
    // Must be stored before `setText`, because `textDidChange` drops links whose text differs from
    // the label's.
    m_linkedText = LinkedText::parse(markup);
    m_linkColor = linkColor;
    setText(m_linkedText.text);
    // `setText` returns early when the visible text is the same, yet the links in it may be new,
    // so the buttons are placed here in any case.
    placeButtons();
    update();
}

QList<QTextLayout::FormatRange> LinkLabel::formats() const
{
    QTextCharFormat format;
    format.setForeground(m_linkColor.color(this));
    QList<QTextLayout::FormatRange> ranges;
    for (const auto& link : m_linkedText.links)
        ranges.append({link.start, static_cast<int>(link.text.size()), format});
    return ranges;
}

void LinkLabel::textDidChange()
{
    Label::textDidChange();
    // A change of style also comes this way; the text still matches then, and the links stay.
    if (text() != m_linkedText.text)
        m_linkedText = {};
    placeButtons();
}

void LinkLabel::resizeEvent(QResizeEvent*)
{
    placeButtons();
}

void LinkLabel::placeButtons()
{
    std::size_t used = 0;
    for (const auto& link : m_linkedText.links) {
        // A link that wraps has a button on each line, but is only one stop of the Tab key.
        auto focusPolicy = Qt::StrongFocus;
        for (const auto& area : block().rectangles(link.start, static_cast<int>(link.text.size()))) {
            auto* button = buttonAt(used++);
            button->setGeometry((area.translated(blockOrigin()).toRect() + linkMargins) & rect());
            button->setFocusPolicy(std::exchange(focusPolicy, Qt::NoFocus));
            button->setAccessibleName(link.text);
            button->addAction([this, link] {
                // The copy keeps the function alive while it runs, even if it assigns a new
                // `linkTapped`.
                if (const auto callback = linkTapped)
                    callback(link.url, link.text);
            });
            button->show();
        }
    }
    // Buttons are kept for reuse. Going from three areas to one leaves two hidden.
    for (; used < m_buttons.size(); ++used)
        m_buttons[used]->hide();
}

ActionButton* LinkLabel::buttonAt(std::size_t index)
{
    // Callers count up from 0, so an index is at most one past the end and a single append is
    // enough.
    if (index == m_buttons.size())
        m_buttons.emplace_back(new ActionButton(this))->setCornerRadius(linkCornerRadius);
    return m_buttons[index];
}

} // namespace kivo
