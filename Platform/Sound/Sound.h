#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <vector>

namespace kivo {

struct Sound {
    int sampleRate = 0;
    int channels = 0;
    /// Interleaved by channel.
    std::vector<std::int16_t> samples;

    /// No value when `mp3` holds no sound.
    static std::optional<Sound> decode(const QByteArray& mp3);
};

/// Decodes and plays on a thread of its own. Without a sound server, or with a broken file, nothing happens.
void playSound(QByteArray mp3);

} // namespace kivo
