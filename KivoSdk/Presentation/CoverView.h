#pragma once

#include "Platform/View/View.h"

namespace kivo {

/// Dims what lies under it and keeps the mouse and the keyboard from reaching it. The sheet is its child.
class CoverView final : public View {
    Q_OBJECT

public:
    explicit CoverView(QWidget* parent);

    /// From 0, clear, to 1.
    void setDimming(double dimming);

Q_SIGNALS:
    void escapePressed();
    void resized();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    double m_dimming = 0;
};

} // namespace kivo
