#pragma once

#include <QFont>
#include <QPainter>
#include <QString>
#include <QTextLayout>

#include <vector>

namespace kivo {

/// Plain text broken into lines for one width. Measuring, painting and hit-testing all use this one layout.
class TextBlock final {
public:
    struct Style {
        QFont font;
        Qt::Alignment alignment = Qt::AlignLeft;
        /// The last line is elided. 0 means no limit.
        int lines = 1;
        double lineHeightMultiple = 1;
        Qt::TextElideMode elision = Qt::ElideRight;
    };

    static constexpr int unlimitedWidth = 100'000;

    TextBlock(const QString& text, const Style& style, int width = unlimitedWidth);

    /// What the lines really take up.
    QSize size() const { return m_size; }

    /// Where a range of the text lies: one rectangle for each line that it touches.
    std::vector<QRectF> rectangles(int start, int length) const;

    void paint(QPainter& painter, QPointF origin, const QColor& color,
               const QList<QTextLayout::FormatRange>& formats = {}) const;

private:
    void breakLines(const Style& style, int width);

    QTextLayout m_layout;
    QSize m_size;
};

} // namespace kivo
