#pragma once

#include <QVariantAnimation>
#include <QWidget>

#include <chrono>

namespace kivo::bench {

/// The least that a payment sheet paints: the window dimmed, and a plain white sheet with rounded corners
/// that slides up from the bottom and down again. It covers the window it is given.
class PlainSheet final : public QWidget {
public:
    explicit PlainSheet(QWidget* window);

    /// Slides in and out once, each way in `duration`.
    void play(std::chrono::milliseconds duration);
    bool isPlaying() const { return m_animation.state() == QAbstractAnimation::Running || m_isGoingBack; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation m_animation;
    bool m_isGoingBack = false;
};

} // namespace kivo::bench
