/*
 * Parses a JSON animation with rlottie and paints it one frame at a time. Playback reports
 * progress from its ticks, which becomes a frame number; a changed number drops the cached image
 * and asks for a repaint. Painting renders again only when the cached image does not match the
 * view's size in device pixels, so other repaints reuse it.
 */
#include "Platform/View/VectorAnimationView.h"

#include <QPainter>

#include <rlottie.h>

#include <utility>

namespace kivo {

VectorAnimationView::VectorAnimationView()
{
    setAccessibleRole(QAccessible::Animation);
}

// Defined here because the header only declares rlottie::Animation, and deleting one takes the
// complete type.
VectorAnimationView::~VectorAnimationView() = default;

void VectorAnimationView::setDocument(const QByteArray& json)
{
    // The last argument turns off rlottie's own model cache.
    m_document =
        json.isEmpty() ? nullptr : rlottie::Animation::loadFromData(json.toStdString(), {}, {}, false);
    m_frame = {};
    updateGeometry();
    update();
}

void VectorAnimationView::play(Playback playback)
{
    if (!m_document)
        return;

    const auto duration =
        std::chrono::round<Clock::Duration>(std::chrono::duration<double>(m_document->duration()));
    const auto frame = [this](double progress) { setProgress(progress); };
    if (playback == Playback::loop)
        m_playback.loop(this, duration, frame);
    else
        m_playback.start({.duration = duration, .easing = QEasingCurve::Linear}, frame);
}

QSize VectorAnimationView::sizeHint() const
{
    std::size_t width = 0;
    std::size_t height = 0;
    if (m_document)
        m_document->size(width, height);
    return {static_cast<int>(width), static_cast<int>(height)};
}

void VectorAnimationView::paintEvent(QPaintEvent*)
{
    const QSize pixels = size() * devicePixelRatioF();
    if (!m_document || pixels.isEmpty())
        return;

    // A null image has the size 0x0 and so differs from any size that gets here. A 100x50 view at
    // a pixel ratio of 2 needs 200x100, so a move to another screen also renders anew.
    if (m_frame.size() != pixels) {
        m_frame = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_frame.fill(Qt::transparent);
        m_document->renderSync(m_frameNumber,
                               rlottie::Surface(reinterpret_cast<std::uint32_t*>(m_frame.bits()),
                                                static_cast<std::size_t>(pixels.width()),
                                                static_cast<std::size_t>(pixels.height()),
                                                static_cast<std::size_t>(m_frame.bytesPerLine())));
    }
    QPainter(this).drawImage(rect(), m_frame);
}

void VectorAnimationView::setProgress(double progress)
{
    const std::size_t frameNumber = m_document ? m_document->frameAtPos(progress) : 0;
    // Neighbouring ticks often fall on the same frame, and then the cached image stays.
    if (std::exchange(m_frameNumber, frameNumber) == frameNumber)
        return;
    m_frame = {};
    update();
}

} // namespace kivo
