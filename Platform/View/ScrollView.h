#pragma once

#include <QScrollArea>

namespace kivo {

/// Asks for the height of its content, and scrolls what it is not given room for: by wheel, by drag, and to
/// follow the keyboard focus. It has no frame, background or bars.
///
/// A downward drag at the very top is left to the views around it, so that the sheet can be swiped away.
class ScrollView : public QScrollArea {
    Q_OBJECT

public:
    explicit ScrollView(QWidget* content, Qt::Orientation orientation = Qt::Vertical);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, 0}; }
    int heightForWidth(int width) const override;

protected:
    QScrollBar* scrollBar() const;

    virtual void dragDidBegin() {}
    virtual void dragDidEnd(int /*distance*/) {}

    bool event(QEvent* event) override;

private:
    Qt::Orientation m_orientation;
    int m_offsetAtPress = 0;
};

} // namespace kivo
