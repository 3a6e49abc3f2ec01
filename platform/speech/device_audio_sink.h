// The sound device through pcaudiolib (PulseAudio, else ALSA). Internal to the layer.
#pragma once

#include "platform/speech/audio_sink.h"

struct audio_object;

namespace platform::speech {

// The device is opened for each text and closed after it, so that the program holds it only
// while it speaks. Without a device (or when a write fails) the rest of the text is dropped
// and nothing is reported: speech is a courtesy, never a reason for a command to fail.
class DeviceAudioSink final : public AudioSink {
public:
    DeviceAudioSink() = default;
    DeviceAudioSink(const DeviceAudioSink&) = delete;
    DeviceAudioSink& operator=(const DeviceAudioSink&) = delete;
    ~DeviceAudioSink() override;

    void Begin(int sampleRate) override;
    void Write(const short* samples, std::size_t count) override;
    void End(bool cut) override;

private:
    audio_object* device_ = nullptr;
    bool open_ = false;
};

} // namespace platform::speech
