/*
 * Lays text out once in the constructor, and size, rectangles and paint then read that same
 * layout. A text that overruns its line limit is laid out twice: first to find where the last
 * permitted line starts, then with the remainder elided.
 */
#include "KivoSdk/DesignSystem/TextBlock.h"

#include <QFontMetricsF>
#include <QtMath>

#include <algorithm>

namespace kivo {

// QTextLayout breaks at a line separator, not at a newline. The swap is one character for one, so
// positions in the caller's text still hold.
TextBlock::TextBlock(const QString& text, const Style& style, int width)
    : m_layout(QString(text).replace(u'\n', QChar::LineSeparator), style.font)
{
    QTextOption option(style.alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::LeftToRight);
    option.setUseDesignMetrics(true);
    m_layout.setTextOption(option);
    m_layout.setCacheEnabled(true);
    breakLines(style, width);

    if (style.lines == 0 || m_layout.lineCount() < style.lines)
        return;
    const auto last = m_layout.lineAt(style.lines - 1);
    const auto whole = m_layout.text();
    if (last.textStart() + last.textLength() >= whole.size())
        return;

    // Earlier lines keep their text and so break as before. Separators in the rest become spaces,
    // or the elided line could break again.
    const auto rest = whole.mid(last.textStart()).replace(QChar::LineSeparator, u' ');
    m_layout.setText(whole.left(last.textStart())
                     + QFontMetricsF(style.font).elidedText(rest, style.elision, width - 1));
    breakLines(style, width);
}

void TextBlock::breakLines(const Style& style, int width)
{
    const QFontMetricsF metrics(style.font);
    const int lineHeight = qRound(metrics.height() * style.lineHeightMultiple);
    double usedWidth = 0;
    int count = 0;

    m_layout.beginLayout();
    while (style.lines == 0 || count < style.lines) {
        auto line = m_layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // Baselines fall on whole points, so that every line is equally sharp.
        const int baseline = qRound((lineHeight - metrics.height()) / 2 + metrics.ascent());
        line.setPosition({0, count++ * lineHeight + baseline - line.ascent()});
        usedWidth = std::max(usedWidth, line.naturalTextWidth());
    }
    m_layout.endLayout();
    // Even an empty text gets a line from the layout, so its size is set to zero here.
    m_size = m_layout.text().isEmpty() ? QSize(0, 0) : QSize(qCeil(usedWidth) + 1, count * lineHeight);
}

std::vector<QRectF> TextBlock::rectangles(int start, int length) const
{
    std::vector<QRectF> rectangles;
    for (int index = 0; index < m_layout.lineCount(); ++index) {
        const auto line = m_layout.lineAt(index);
        const int from = std::max(start, line.textStart());
        // A range of 10 from position 5, over lines starting at 0 and 8, gives 5 to 8 and then 8
        // to 15.
        const int to = std::min(start + length, line.textStart() + line.textLength());
        if (from < to) {
            rectangles.push_back(QRectF(QPointF(line.cursorToX(from), line.y()),
                                        QPointF(line.cursorToX(to), line.y() + line.height()))
                                     .normalized());
        }
    }
    return rectangles;
}

void TextBlock::paint(QPainter& painter, QPointF origin, const QColor& color,
                      const QList<QTextLayout::FormatRange>& formats) const
{
    painter.setPen(color);
    m_layout.draw(&painter, origin, formats);
}

} // namespace kivo
