#pragma once

#include <QApplication>

#include <chrono>
#include <functional>

namespace kivo::bench {

/// A frame: one pass of the window system's repaint, from its start to the flush of what was painted.
struct Frame {
    std::chrono::steady_clock::time_point end;
    std::chrono::duration<double, std::milli> duration;
};

/// The application of a benchmark. It sees every event on its way in, which is where a frame can be timed
/// without touching the widgets that paint it.
class FrameApplication final : public QApplication {
public:
    using QApplication::QApplication;

    /// Hears of each widget that is about to paint.
    std::function<void(QWidget*)> onPaint;
    /// Hears of each repaint of a window in which some widget painted.
    std::function<void(const Frame&)> onFrame;

    bool notify(QObject* receiver, QEvent* event) override;

private:
    int m_paintsInFrame = 0;
    bool m_isInFrame = false;
};

FrameApplication& frameApplication();

} // namespace kivo::bench
