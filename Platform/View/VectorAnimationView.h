#pragma once

#include "Platform/View/Animation.h"
#include "Platform/View/View.h"

#include <QImage>

#include <memory>

namespace rlottie {
class Animation;
}

namespace kivo {

/// Plays a vector animation, fitted into the view. Until `play` it shows the first frame.
class VectorAnimationView : public View {
    Q_OBJECT

public:
    enum class Playback { once, loop };

    VectorAnimationView();
    ~VectorAnimationView() override;

    /// Takes a JSON animation document. A broken one shows nothing. Playback goes on where it was.
    void setDocument(const QByteArray& json);

    /// `once` stays on the last frame.
    void play(Playback playback);
    void stop() { m_playback.stop(); }
    bool isPlaying() const { return m_playback.isRunning(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setProgress(double progress);

    std::unique_ptr<rlottie::Animation> m_document;
    Animation m_playback;
    std::size_t m_frameNumber = 0;
    /// Null when it has to be rendered again.
    QImage m_frame;
};

} // namespace kivo
