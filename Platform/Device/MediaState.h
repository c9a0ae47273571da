#pragma once

#include <QString>

#include <vector>

namespace kivo {

struct AudioOutput {
    enum class Kind { local, wirelessReceiver };

    Kind kind = Kind::local;
    QString id;
    QString name;
};

/// What other programs do with the screen and the sound. No interface that Linux desktops share tells of it,
/// so this class reports nothing.
class MediaState {
public:
    virtual ~MediaState() = default;

    /// Whether the screen is being recorded or mirrored.
    virtual bool isScreenCaptured() const { return false; }

    /// The screenshots taken since the host was started.
    virtual int screenshotCount() const { return 0; }

    virtual bool isOtherAudioPlaying() const { return false; }
    virtual std::vector<AudioOutput> audioOutputs() const { return {}; }
};

} // namespace kivo
