/*
 * Decodes an MP3 into 16-bit stereo samples in memory and plays them through PulseAudio.
 * `playSound` hands the bytes to a detached thread, which decodes first and opens a stream only if
 * there is something to play. Failures end the work silently.
 */
#include "Platform/Sound/Sound.h"

#include <mpg123.h>
#include <pulse/simple.h>

#include <array>
#include <memory>
#include <system_error>
#include <thread>

namespace kivo {

namespace {

constexpr int outputRate = 44'100;
constexpr int outputChannels = 2;

// Blocks until the sound has been heard, so it belongs on a thread that may wait.
void play(const Sound& sound)
{
    const pa_sample_spec format{PA_SAMPLE_S16NE, static_cast<std::uint32_t>(sound.sampleRate),
                                static_cast<std::uint8_t>(sound.channels)};
    const std::unique_ptr<pa_simple, decltype(&pa_simple_free)> stream(
        pa_simple_new(nullptr, "KivoSdk", PA_STREAM_PLAYBACK, nullptr, "Alert", &format, nullptr, nullptr,
                      nullptr),
        pa_simple_free);
    // PulseAudio counts bytes, not samples: one second is 44,100 * 2 = 88,200 samples, or 176,400
    // bytes.
    const auto bytes = sound.samples.size() * sizeof(std::int16_t);
    // Writing only fills the server's buffer. Without the drain, freeing the stream would cut off
    // the end of the sound.
    if (stream && pa_simple_write(stream.get(), sound.samples.data(), bytes, nullptr) == 0)
        pa_simple_drain(stream.get(), nullptr);
}

} // namespace

std::optional<Sound> Sound::decode(const QByteArray& mp3)
{
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder(mpg123_new(nullptr, nullptr),
                                                                           mpg123_delete);
    if (!decoder)
        return std::nullopt;

    // With one format allowed, the decoder converts whatever the file holds.
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_format_none(decoder.get());
    mpg123_format(decoder.get(), outputRate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_open_feed(decoder.get());
    // The whole file is fed at once, so when the decoder asks for more input, that status ends the
    // loop below.
    mpg123_feed(decoder.get(), reinterpret_cast<const unsigned char*>(mp3.constData()),
                static_cast<std::size_t>(mp3.size()));

    Sound sound{outputRate, outputChannels};
    std::array<std::int16_t, 4096> chunk{};
    for (int status = MPG123_OK; status == MPG123_OK || status == MPG123_NEW_FORMAT;) {
        std::size_t bytes = 0;
        status = mpg123_read(decoder.get(), chunk.data(), sizeof chunk, &bytes);
        // Appended before the status is checked, since the last read may bring samples too. A full
        // chunk is 8,192 bytes, 8,192 / 2 = 4,096 samples.
        sound.samples.insert(sound.samples.end(), chunk.data(), chunk.data() + bytes / sizeof(std::int16_t));
    }
    // Samples decoded before an error are kept.
    return sound.samples.empty() ? std::nullopt : std::optional(std::move(sound));
}

void playSound(QByteArray mp3)
{
    try {
        std::thread([mp3 = std::move(mp3)] {
            if (const auto sound = Sound::decode(mp3))
                play(*sound);
        }).detach();
    } catch (const std::system_error&) {
        // A process that is out of threads does without the sound.
    }
}

} // namespace kivo
