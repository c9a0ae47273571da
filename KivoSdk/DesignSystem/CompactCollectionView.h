#pragma once

#include "Platform/View/Animation.h"
#include "Platform/View/ScrollView.h"
#include "Platform/View/StackView.h"

#include <vector>

namespace kivo {

/// A row of cells, as tall as the tallest. What does not fit scrolls sideways, with a plain wheel too.
class CompactCollectionView final : public ScrollView {
    Q_OBJECT

public:
    /// `continuous` leaves each cell its own width. `paging` makes each as wide as the view and comes to rest
    /// on one; it is a stop of the Tab key, for the arrow keys, so give it an accessible name.
    enum class Scrolling { continuous, paging };

    explicit CompactCollectionView(Scrolling scrolling = Scrolling::continuous, int spacing = 0,
                                   QMargins insets = {});

    /// The cells before are deleted later, so one of them may be the caller.
    void setCells(const std::vector<QWidget*>& cells);

    void scrollToPage(int page);

Q_SIGNALS:
    /// Another page has come nearest to the middle.
    void currentPageChanged(int page);

protected:
    void dragDidBegin() override;
    void dragDidEnd(int distance) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CompactCollectionView(StackView* row, Scrolling scrolling, QMargins insets);

    void sizeCells();
    int pageStride() const;

    StackView* m_row;
    Scrolling m_scrolling;
    int m_currentPage = 0;
    int m_pageAtPress = 0;
    Animation m_slide;
};

} // namespace kivo
